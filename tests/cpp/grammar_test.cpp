// What the grammar accepts, which names it takes for types, and what it says when it refuses.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "syntax/parse.h"
#include "syntax/walk.h"
#include "tests/cpp/rust_text.h"

namespace qv::test {
namespace {

// Prints the bare type paths and the lifetimes that a walk reaches.
class Collector final : public Visitor {
 public:
  TokenStream reached;

 private:
  void visit_lifetime(const Lifetime& lifetime) override { reached.push_back(lifetime.name); }
  void visit_type_path(Node path) override {
    if (const Token* name = bare_ident(path.tokens())) reached.push_back(*name);
    Visitor::visit_type_path(path);
  }
};

// In each case every `T` and every lifetime `'a` must be reached, and no `X` or `'x` may be.
void expect_reach(const std::string& before, std::initializer_list<const char*> cases,
                  const std::string& after) {
  const auto marked = [](TokenStream tokens, bool with_x) {
    std::erase_if(tokens, [&](const Token& token) {
      return !token.is_ident("T") && !token.is_ident("a") &&
             !(with_x && (token.is_ident("X") || token.is_ident("x")));
    });
    return render(tokens, Spans::Shown);
  };
  for (const char* text : cases) {
    const std::string source =
        std::string("struct S(").append(before).append(text).append(after) + ");";
    SCOPED_TRACE(source);
    const TokenStream input = lex(source);
    Parser parser(input);
    const DeriveInput definition = parse_derive_input(parser);
    if (parser.error()) {
      ADD_FAILURE() << expand(source, Spans::Shown);
      continue;
    }
    Collector collector;
    collector.visit(definition.variants.at(0).fields.at(0).type);
    EXPECT_EQ(marked(collector.reached, true), marked(input, false));
  }
}

void expect_reach_in_block(std::initializer_list<const char*> cases) {
  expect_reach("[u8; {", cases, "}]");
}

TEST(Grammar, Types) {
  expect_reach("",
               {
                   "(&'a mut &&T, *const T, *mut [T], [T; X], (), (T), (T,), !, _)",
                   "(X::Y, ::X, X<>, X::<T>, y::X<T>::X, $crate::X, r#X, Größe<T>)",
                   "(<T>::X, <T as X<'a>>::X, <<T as X>::X as X>::X, Y<<T>::X>)",
                   "X<'a, T, 1, -1, 'c', true, { X }, X = T, X<'a> = &T, X = 3, X<T>: X + 'a>",
                   "X<X<X<T>>,X<&T>,X<*const T>,X=X<T>>",
                   "for<'a, #[y(X)] X: 'a = T, const X: T = X> fn(T)",
                   "unsafe extern \"C\" fn(X: T, _: T, #[y = 0 as T] ::X, X: ...) -> T",
                   "(dyn X + 'a +, impl X<T> + ?X + use<'a, X, Self>, &'a (dyn (X) + for<'a> X))",
                   "Box<dyn X(T, X: T) -> &'a T + X>",
                   "(X + X, (X) + 'a, 'a + X, for<'a> X<'a>, Box<'a + X>, X::(T) -> T)",
                   "(X!('x, X), y::X![X], Y<X! { X }>)",
               },
               "");
}

TEST(Grammar, Expressions) {
  expect_reach_in_block({
      "X + X::X * -X / !X % *X << &X >> &&mut X & &raw const X | &raw mut X ^ &raw",
      "X = X; X += X; X <<= X; X >>= X; (_, ..) = X; X != X && X <= X || X == X",
      "X < X; X > X; X as T <= X; X as Y<T>>= X; X as T as *const T + X; (X as T) < X",
      "X::<T>(X).X::<T>().X.0.1.2. X[X]?.await; <T>::X; <T as X>::X::<T>()",
      "[]; [X, X,]; [X; X]; (); (X,); X! { 'x } X!(X).X; X![X]",
      "..; X..; ..X; X..X; ..=X; X..=-X; for X in X.. {} X[..]",
      "X { X, X: X as T, 0: X, #[y] X, ..X }; X::<T> {}.X; X { .. } = X",
      "|| X; |X| X; |X: T, (X, _): T| -> T { X }; move || X; async move |X| X; async { X }.await",
      "if X { X } else if let X(X) | X = X && X > X { X } else { X }",
      "if (X { X }).X == X {} while let X = || X {} match X {}",
      "'a: loop { break 'a X; break; continue 'a } 'a: { break 'a } 'a: for X in X {}",
      "while break {} return; return X as T; let _ = [return, break];",
      "match X { #![y] #[y] X if X < X => X, X => {} (X,) => if X {} [X] => X! {} + 1, _ => {}.X }",
      "#![y = 0 as T] ;; {} [X]; {} *X; unsafe {} &X; const {} <T>::X; { X }.X as T; #[y] X",
      "let X; let X: T = X else { return }; let X: Y<T>= X; let X:::X::X;",
      "let (union, safe, raw, gen, macro_rules) = X; union.X; safe(X); macro_rules!(X); r#fn",
  });
}

TEST(Grammar, Patterns) {
  expect_reach("[u8; match y {",
               {
                   "| X | ref mut X | mut X @ (X | _) | &mut &&X | X!('x)",
                   "(1, -1, \"s\", true, 1..2, ..=X, X.., -1..=-1, 'b'...'c', ..X, X::X..=<T>::X)",
                   "[X, .., X @ ..] | X(X, ..) | X::<T>(X) | <T as X>::X | ::X | ()",
                   "X { X, ref X, X: X::<T>, 0: X, #[y] mut X, .. }",
               },
               " => 0 }]");
}

TEST(Grammar, Items) {
  expect_reach_in_block({
      "struct X; struct X<'a, X: X<T> = T>(pub T, pub(crate) T, pub (T, T)) where T: 'a;",
      "enum X { X, X(T) = X, #[y] X { X: T } } union X { X: T } pub(in y::X) struct X {}",
      "pub const async unsafe extern \"C\" fn X<'a: 'a>(X: T, &mut (X, _): T) -> T where T: X, {}",
      "async fn X() {} unsafe fn X() {} const X: T = X; const _: T = X; static mut X: T = X;",
      "impl<X> X for T { fn X(&'a mut self) {} fn X(mut self: T) {} type X<'a> = T where T: X; }",
      "impl T { #![y] X!(X); X! {} } unsafe impl<'a> X<T> for &'a T {} impl <T as X>::X {}",
      "unsafe trait X<X>: X + 'a where for<'a> T: X { const X: T; type X: X; fn X(self); }",
      "mod X; mod X { type X = T; } extern crate X as _; extern crate self as X;",
      "use X; use ::X::X as X; use X::*; use X::{self, X::{*}, X as _}; use {X}; use ::{X};",
      "unsafe extern \"C\" { safe fn X(X: T, ...); pub safe static X: T; } extern {}",
      "macro_rules! X { ($x:ty) => { &'x X } } macro_rules! X (X); #[unsafe(X)] fn X() {}",
      "impl ! { default fn X() {} } unsafe auto trait X {} trait X = X<T>; macro X(X) { X }",
      "let box X = try { X }; default as T; auto.X",
  });
}

TEST(Grammar, MacroFragments) {
  expect_reach(
      "",
      {
          "#[«y(X)»] #[«y» = «1»] «» «&«'a» ««T»»»",
          "«pub(crate)» (dyn «X<T>» + «'a», «X» + X, «X»!(X), <«T» as «X»>::X)",
          "X<«'a», «T», «dyn X + X», «1», «-1», «{ X }», «true», «unsafe { X }», «'a: { X }»>",
          "X<«X» = «T», -«1», ««'a»: { X }», «'a» + X>",
          "extern «\"C\"» fn(«X»: T, ««_»»: T, «X»: «::X», «T»)",
          "(fn(«X::X», ««X::X::X<T>»», «dyn ::X»), dyn X(«crate::X»))",
      },
      "");
  expect_reach_in_block({
      "«X»; «X(X)»; «X < X» + «X as T» < X; «X<T>::X»(X); «X» { X }; «X»!(X); «X << X»",
      "«X()» [X, X]; «X()» &mut X; «X» { let X: T; } «X()» |X: T| X; «X! {}» + X; «X» -= X",
      "if «X { X }» «{ X }» else «{ X }» «'a»: loop «{ break «'a» «X» }» «'a: {}»",
      "«let X: T = X» «let X = X;» «X()» «struct X(T);» &mut X; «;» «{}» [X, X]; «X!();» *X",
      "«» fn X() «{}» «pub» struct X; #[y] ««pub» struct X;» use «X::X» as X;",
      "impl «X» for «T» { «fn X(«X»: T) {}» «X»!(); «X! {}» «» const X: T = X; }",
      "match X { «X | X» | «X»(X) | «-1»..=«X» | «X<T>» {} => «{}» (X,) => «X», }",
  });
}

TEST(Grammar, PrintsOnlyOperatorsJoined) {
  const std::string source = "struct S(Y<&&Y<::y>>,[u8;-1<<-y&&!m!(&&y>>)],fn()->!);";
  const TokenStream input = lex(source);
  Parser parser(input);
  const DeriveInput definition = parse_derive_input(parser);
  std::string printed;
  for (const Field& field : definition.variants.at(0).fields) {
    printed += render(print(field.type)) + "\n";
  }
  EXPECT_EQ(printed,
            "Y < & & Y < :: y > >\n"
            "[ u8 ; - 1 << - y && ! m ! ( && y >> ) ]\n"
            "fn ( ) -> !\n");
}

TEST(Grammar, SaysWhatWasExpectedAtTheOffendingToken) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "\"unexpected end of input, expected `struct`, `enum` or `union`\""},
      {"pub fn f() {}", "\"expected `struct`, `enum` or `union`\"@5"},
      {"struct S; struct R;", "\"expected the end of the definition\"@11"},
      {"struct S(u8)", "\"unexpected end of input, expected `;`\""},
      {"struct S = 1;", "\"expected `{`, `(` or `;`\"@10"},
      {"struct fn;", "\"expected an identifier\"@8"},
      {"struct S<$crate>;", "\"expected an identifier\"@10"},
      {"struct S { a: u8 b: u8 }", "\"expected `,` or `}`\"@18"},
      {"struct S { a::b }", "\"expected `:`\"@13"},
      {"struct S { a: , }", "\"expected a type\"@15"},
      {"struct S<T> where T;", "\"expected `:`\"@20"},
      {"enum E { A = 1 +, }", "\"expected an expression\"@17"},
      {"enum E { A = { a b } }", "\"expected `;`\"@18"},
      {"enum E { A = { let = 1; } }", "\"expected a pattern\"@20"},
      {"struct S(«u8 u8»);", "\"expected the end of the macro fragment\"@15"},
  };
  for (const auto& [source, message] : cases) {
    const std::string output = expand(source, Spans::Shown);
    EXPECT_NE(output.find(std::string(message) + " }"), std::string::npos) << source << "\n"
                                                                           << output;
  }
}

}  // namespace
}  // namespace qv::test
