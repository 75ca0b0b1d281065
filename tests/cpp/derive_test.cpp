// The derive as a whole: definitions in, implementations or errors out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "tests/cpp/rust_text.h"

namespace qv::test {
namespace {

using testing::HasSubstr;

struct Case {
  std::string source;
  std::string expected;
};

void expect_whole(std::initializer_list<Case> cases, Spans spans = Spans::Hidden) {
  for (const auto& [source, expected] : cases) EXPECT_EQ(expand(source, spans), expected) << source;
}

void expect_part(std::initializer_list<Case> cases, Spans spans = Spans::Hidden) {
  for (const auto& [source, part] : cases)
    EXPECT_THAT(expand(source, spans), HasSubstr(part)) << source;
}

// The parameters and the where-clause of the implementation, with the trait's path shortened.
std::string header(const std::string& source) {
  std::string output = expand(source);
  output.erase(output.find(" { fn quor_vell"));
  const std::string trait = "quorvell :: QuorVell";
  const std::size_t start = output.find(trait);
  output.erase(start, output.find("where") - start);
  for (auto at = output.find(trait); at != std::string::npos; at = output.find(trait)) {
    output.replace(at, trait.size(), "Q");
  }
  return output;
}

void expect_header(std::initializer_list<Case> cases) {
  for (const auto& [source, expected] : cases) EXPECT_EQ(header(source), expected) << source;
}

// `::core::compile_error! { "message" }` from column `start` to column `end`.
std::string error(const std::string& message, int start, int end) {
  const std::string s = "@" + std::to_string(start);
  const std::string e = "@" + std::to_string(end);
  const std::string colons = ":" + s + ":" + s;
  return colons + " core" + s + " " + colons + " compile_error" + s + " !" + s + " {" + e + " \"" +
         message + "\"" + e + " }" + e;
}

const char* const kMayBorrowMessage =
    "#[quorvell(may_borrow)] on the struct takes in a comma separated list of type parameters, "
    "like so: `#[quorvell(may_borrow(A, B, C, D)]`";

TEST(Errors, TheFirstThatAppliesIsTheWholeOutput) {
  const std::string is_union = "unexpected unsupported untagged union";
  const std::string lifetimes = "derive(QuorVell) cannot have multiple lifetime parameters";
  expect_whole(
      {
          {"pub union U { a: char }", error(is_union, 1, 13)},
          {"«» union U {}", error(is_union, 6, 14)},
          {"#[q(may_borrow(1))] union U<'a, 'b> {}", error(is_union, 1, 37)},
          {"#[q(may_borrow(A))] #[q(may_borrow(1))] #[q(may_borrow(2))] struct S<'a, 'b>;",
           error(kMayBorrowMessage, 21, 21)},
          {"struct R<'a, #[q(may_borrow)] T, 'b>;", error(lifetimes, 9, 9)},
      },
      Spans::Shown);
}

TEST(Attributes, AWordCountsOnlyAsTheWholeArgument) {
  const auto on_field = [](const std::string& attrs) {
    return expand("struct S(" + attrs + " u8);");
  };
  for (const char* attrs : {"#[quorvell(clone)]", "#[other::tool[clone]]", "#[q{clone}]",
                            "#[doc = \"\"] #[q(other)] #[q(clone)]", "#[«q(«clone»)»]"}) {
    EXPECT_THAT(on_field(attrs), HasSubstr("{ this . clone ( ) }")) << attrs;
  }
  for (const char* attrs :
       {"#[q(Clone)]", "#[q(r#clone)]", "#[q(clone,)]", "#[q(clone())]", "#[q(\"clone\")]",
        "#[q()]", "#[clone]", "#[q = clone]", "#[q((clone))]"}) {
    EXPECT_THAT(on_field(attrs), HasSubstr("{ * this }")) << attrs;
  }
  expect_part({{"#[q(clone)] enum E { #[q(clone)] A(u8) }", "{ * this }"}});
}

TEST(Attributes, MayBorrowLists) {
  const auto with = [](const std::string& argument) {
    return "#[q(" + argument + ")] struct S<A, B>;";
  };
  expect_part({
      {with("may_borrow(A, B,)"), "S < AQVParamC , BQVParamC >>"},
      {with("may_borrow[B, B, Z]"), "S < A , BQVParamC >>"},
      {with("«may_borrow{«A»}»"), "S < AQVParamC , B >>"},
      {"#[q(may_borrow(B))] «#[r[may_borrow(A)]] struct S<A, B>;»", "S < AQVParamC , BQVParamC >>"},
      {"#[q(may_borrow(r#type, A))] struct S<r#type, r#A>;", "S < typeQVParamC , r#A >>"},
  });
  for (const char* ignored :
       {"may_borrow()", "may_borrow(Z)", "may_borrow", "may_borrow = A", "may_borrow(A), clone",
        "may_borrow(A)(B)", "borrow(A)", "x::may_borrow(A)", "r#may_borrow(A)"}) {
    EXPECT_EQ(expand(with(ignored)), expand("struct S<A, B>;")) << ignored;
  }
  for (const std::string list :
       {"A B", "A,,B", ",", "'a", "A::B", "A: Clone", "1", "(A)", "Self", "_"}) {
    EXPECT_EQ(expand(with("may_borrow(" + list + ")"), Spans::Shown),
              error(kMayBorrowMessage, 1, 1))
        << list;
  }
}

TEST(TypeParams, LoseTheirDefaultsAndIfTheyMayBorrowTheirMaybeSized) {
  const auto may_borrow = [](const std::string& param) {
    return "#[q(may_borrow(T))] struct S<" + param + ">;";
  };
  expect_part({
      {"struct S<A: Copy = bool, B:, C: ?Sized + Clone +>;",
       "< 'qv , A : Copy , B , C : ? Sized + Clone + >"},
      {may_borrow("T: (?«Sized»)"), "'qv_inner , T , TQVParamC >"},
      {may_borrow("T: Clone + ?Sized + Debug"), ", T : Debug + Clone , TQVParamC >"},
      {may_borrow("T: Sized + Clone +"), ", T : Clone + Sized , TQVParamC >"},
      {may_borrow("T: ?marker::Sized"), ", T : ? marker :: Sized , TQVParamC >"},
      {"struct S<#[q(may_borrow)] T: A + B, T: A + B>;", "< 'qv , T : B + A , T : A + B >"},
  });
}

TEST(CopyOrClone, WholeOutput) {
  expect_whole({
      {"enum E {}",
       "impl < 'qv , > quorvell :: QuorVell < 'qv , E < >> for E < > where "
       "{ fn quor_vell ( this : & 'qv Self ) -> Self { * this } }"},
      {"struct Pair<T: Default = bool> { a: T, b: &'static str }",
       "impl < 'qv , T : Default > quorvell :: QuorVell < 'qv , Pair < T >> for Pair < T > "
       "where T : Copy + 'static { fn quor_vell ( this : & 'qv Self ) -> Self { * this } }"},
      {"enum Entry<A, B> { Dot(A), Label { #[quorvell(clone)] text: B } }",
       "impl < 'qv , A , B > quorvell :: QuorVell < 'qv , Entry < A , B >> for Entry < A , B > "
       "where A : Clone + 'static , B : Clone + 'static "
       "{ fn quor_vell ( this : & 'qv Self ) -> Self { this . clone ( ) } }"},
  });
}

TEST(Borrowing, WholeOutput) {
  expect_whole({
      {"struct Word<'a> { text: &'a str }",
       "impl < 'qv , 'qv_inner , > quorvell :: QuorVell < 'qv , Word < 'qv_inner , >> "
       "for Word < 'qv , > where { fn quor_vell ( this : & 'qv Word < 'qv_inner , > ) -> Self "
       "{ match * this { Word { text : ref __binding_0 , } => { Word { text : < & 'qv str as "
       "quorvell :: QuorVell < 'qv , & 'qv_inner str >> :: quor_vell ( __binding_0 ) , } } } } }"},
      {"struct Rec<'a, U> { name: &'a str, n: u32, u: U, #[quorvell(clone)] c: String }",
       "impl < 'qv , 'qv_inner , U > quorvell :: QuorVell < 'qv , Rec < 'qv_inner , U >> "
       "for Rec < 'qv , U > where U : quorvell :: QuorVell < 'qv , U > , "
       "{ fn quor_vell ( this : & 'qv Rec < 'qv_inner , U > ) -> Self { match * this { "
       "Rec { name : ref __binding_0 , n : ref __binding_1 , u : ref __binding_2 , "
       "c : ref __binding_3 , } => { Rec { name : < & 'qv str as quorvell :: QuorVell < 'qv , "
       "& 'qv_inner str >> :: quor_vell ( __binding_0 ) , n : * __binding_1 , "
       "u : < U as quorvell :: QuorVell < 'qv , U >> :: quor_vell ( __binding_2 ) , "
       "c : __binding_3 . clone ( ) , } } } } }"},
      {"#[quorvell(may_borrow(T))] enum Val<T: ?Sized, V> { Boxed(Box<T>), Plain { v: V }, Empty }",
       "impl < 'qv , 'qv_inner , T , V , TQVParamC > quorvell :: QuorVell < 'qv , "
       "Val < TQVParamC , V >> for Val < T , V > where "
       "Box < T > : quorvell :: QuorVell < 'qv , Box < TQVParamC > > , "
       "V : quorvell :: QuorVell < 'qv , V > , TQVParamC : quorvell :: QuorVell < 'qv_inner , T > , "
       "{ fn quor_vell ( this : & 'qv Val < TQVParamC , V > ) -> Self { match * this { "
       "Val :: Boxed ( ref __binding_0 , ) => { Val :: Boxed ( < Box < T > as quorvell :: QuorVell "
       "< 'qv , Box < TQVParamC > >> :: quor_vell ( __binding_0 ) , ) } "
       "Val :: Plain { v : ref __binding_0 , } => { Val :: Plain { v : < V as quorvell :: QuorVell "
       "< 'qv , V >> :: quor_vell ( __binding_0 ) , } } Val :: Empty => { Val :: Empty } } } }"},
  });
}

TEST(Borrowing, Arms) {
  expect_part({
      {"enum E<'a> {}", "match * this { }"},
      {"struct S<'a>;", "match * this { S => { S } }"},
      {"enum E<'a> { A(), B {} }", "{ E :: A ( ) => { E :: A ( ) } E :: B { } => { E :: B { } } }"},
      {"struct S<'a>(" + repeat("u8,", 11) + ");", "* __binding_9 , * __binding_10 , )"},
  });
}

TEST(Borrowing, PredicatesOfFieldsThenOfReplacements) {
  expect_header({
      {"#[q(may_borrow(A, B))] struct S<A, X, B>(A, X, X, #[q(clone)] B);",
       "impl < 'qv , 'qv_inner , A , X , B , AQVParamC , BQVParamC > where "
       "A : Q < 'qv , AQVParamC > , X : Q < 'qv , X > , X : Q < 'qv , X > , "
       "AQVParamC : Q < 'qv_inner , A > , BQVParamC : Q < 'qv_inner , B > ,"},
  });
}

TEST(Borrowing, AFieldIsConvertedByWhatItsTypeMentions) {
  struct Conversion {
    std::string type;
    std::string outer;  // empty if the field is copied
    std::string inner;
    std::string predicate_source;  // empty if there is no predicate
  };
  const Conversion cases[] = {
      {"(String, &'static str, &u8, T::Assoc, M<>, [u8; M], m!(&'a M))", "", "", ""},
      {"&'_ str", "& 'qv str", "& 'qv_inner str", ""},
      {"for<'b> fn(&'b M::X)", "for < 'qv > fn ( & 'qv M :: X )",
       "for < 'qv_inner > fn ( & 'qv_inner M :: X )", ""},
      {"&'static T", "& 'qv T", "& 'qv_inner T", "& 'qv T"},
      {"&'r#a T", "& 'qv T", "& 'qv_inner T", "& 'qv_inner T"},
      {"<«M» as M>::M", "< « M » as M > :: M", "< « MQVParamC » as M > :: M",
       "< « MQVParamC » as M > :: M"},
      {"[u8; 'l: { f::<M>() }]", "[ u8 ; 'qv : { f :: < M > ( ) } ]",
       "[ u8 ; 'qv_inner : { f :: < MQVParamC > ( ) } ]",
       "[ u8 ; 'qv_inner : { f :: < MQVParamC > ( ) } ]"},
  };
  for (const auto& [type, outer, inner, predicate_source] : cases) {
    std::ostringstream predicate;
    if (!predicate_source.empty()) {
      predicate << outer << " : quorvell :: QuorVell < 'qv , " << predicate_source << " > , ";
    }
    std::ostringstream value;
    if (outer.empty()) {
      value << "* __binding_0";
    } else {
      value << "< " << outer << " as quorvell :: QuorVell < 'qv , " << inner
            << " >> :: quor_vell ( __binding_0 )";
    }
    const std::string source = "struct S<'a, T, #[q(may_borrow)] M>(" + type + ");";
    expect_part({{source, "where " + predicate.str() + "MQVParamC :"},
                 {source, "=> { S ( " + value.str() + " , ) }"}});
  }
}

TEST(Spans, InputTokensKeepTheirsAndTheRestHaveTheCallSite) {
  expect_whole(
      {
          {"struct S<T: A + B>(T);",
           "impl < 'qv , T@10 :@11 A@13 +@15 B@17 > quorvell :: QuorVell < 'qv , S@8 < T@10 >> "
           "for S@8 < T@10 > where T@10 : Copy + 'static "
           "{ fn quor_vell ( this : & 'qv Self ) -> Self { * this } }"},
          {"enum E<'a, #[q(may_borrow)] T: A + B> { V { #[x] f: &'a [T] } }",
           "impl < 'qv , 'qv_inner , T@29 :@30 B@36 + A@32 , TQVParamC@29 > quorvell :: QuorVell "
           "< 'qv , E@6 < 'qv_inner , TQVParamC@29 >> for E@6 < 'qv , T@29 > where "
           "&@53 'qv [@57 T@58 ]@57 : quorvell :: QuorVell < 'qv , "
           "&@53 'qv_inner [@57 TQVParamC@29 ]@57 > , "
           "TQVParamC@29 : quorvell :: QuorVell < 'qv_inner , T@29 > , "
           "TQVParamC@29 :@30 B@36 + A@32 , "
           "{ fn quor_vell ( this : & 'qv E@6 < 'qv_inner , TQVParamC@29 > ) -> Self "
           "{ match * this { E@6 :: V@41 { f@50 : ref __binding_0@~45 , } => { E@6 :: V@41 { f@50 : "
           "< &@53 'qv [@57 T@58 ]@57 as quorvell :: QuorVell < 'qv , "
           "&@53 'qv_inner [@57 TQVParamC@29 ]@57 >> :: quor_vell ( __binding_0 ) , } } } } }"},
      },
      Spans::Shown);
  expect_part({{"struct S<'a>(u8, pub u8, «» u8);",
                "( ref __binding_0@~14 , ref __binding_1@~18 , ref __binding_2@~31 , )"}},
              Spans::Shown);
}

TEST(Generics, TheDerivesAttributesStayBehind) {
  expect_part({
      {"struct S<#[quorvell(may_borrow)] #[allow(x)] A, #[other(may_borrow)] B>;",
       "'qv_inner , # [ allow ( x ) ] A , B , AQVParamC"},
      {"struct S<#[quorvell] A, #[«quorvell(x)»] #[quorvell::x] const N: u8>;",
       "< 'qv , A , # [ quorvell :: x ] const N : u8 >"},
  });
}

TEST(Generics, ConstParametersKeepTheirPlace) {
  expect_part({
      {"struct S<const N: usize = 3, T = u8>;",
       "impl < 'qv , const N : usize , T > quorvell :: QuorVell < 'qv , S < N , T >> "
       "for S < N , T > where T : Copy + 'static {"},
      {"#[q(may_borrow(A, N))] struct S<'a, A, const N: usize, B>;",
       "A , const N : usize , B , AQVParamC > quorvell :: QuorVell < 'qv , "
       "S < 'qv_inner , AQVParamC , N , B >> for S < 'qv , A , N , B >"},
  });
}

TEST(Generics, BoundsAreStatedForBothTypes) {
  expect_header({
      {"struct S<T> where T: A + ?Sized, Self: B, T: ?Sized, T:;",
       "impl < 'qv , T > where T : Copy + 'static , T : A , Self : B"},
      {"struct S<'a: 'static, T: 'r#a + A>(T) where for<'b> &'b T: B<'static> + 'a;",
       "impl < 'qv , 'qv_inner , T : 'qv + A > where T : Q < 'qv , T > , 'qv : 'static , "
       "for < 'b > & 'b T : B < 'static > + 'qv , "
       "'qv_inner : 'static , T : 'qv_inner , for < 'b > & 'b T : 'qv_inner ,"},
      {"struct S<'a, #[q(may_borrow)] T: A<'a> + ?m::Sized, U: B<T> + C> where T::X: D, Self: E;",
       "impl < 'qv , 'qv_inner , T : ? m :: Sized + A < 'qv > , U : B < T > + C , TQVParamC > "
       "where TQVParamC : Q < 'qv_inner , T > , T :: X : D , Self : E , "
       "TQVParamC : A < 'qv_inner > , U : B < TQVParamC > , TQVParamC :: X : D , "
       "S < 'qv_inner , TQVParamC , U > : E ,"},
      {"struct S<'a, T: A + B<'a>> where &'a T: C, T: D<'a> + E, Self: F;",
       "impl < 'qv , 'qv_inner , T : A > where T : E ,"},
  });
}

}  // namespace
}  // namespace qv::test
