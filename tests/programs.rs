//! Definitions that the real compiler must accept without a warning, and what their values do.

#![deny(warnings)]

use quorvell::QuorVell;
use quorvell_derive::QuorVell;
use std::borrow::Cow;
use std::fmt::Debug;

fn owned(text: &str) -> Cow<'static, str> {
    Cow::Owned(text.to_owned())
}

/// Converts `$source` to `$target`, and checks that the result is equal to it.
macro_rules! assert_converts {
    ($source:expr => $target:ty) => {
        let source = $source;
        assert_eq!(<$target>::quor_vell(&source), source);
    };
}

#[test]
fn a_type_without_borrows_is_copied_or_cloned() {
    #[derive(Clone, Copy, Debug, PartialEq, QuorVell)]
    struct Pair<T: Default = bool>(T, char);

    #[derive(Clone, Debug, PartialEq, QuorVell)]
    enum Entry<A, B> {
        Dot(A),
        Label(#[quorvell(clone)] B),
    }

    assert_converts!(Pair(true, 'x') => Pair);
    assert_converts!(Entry::Dot(vec![1]) => Entry<_, String>);
    assert_converts!(Entry::Label("x".to_owned()) => Entry<u8, _>);
}

#[derive(Debug, PartialEq, QuorVell)]
struct Record<'a, U> {
    /// Documentation is an attribute too.
    name: Cow<'a, str>,
    r#type: u8,
    größe: U,
    #[quorvell(clone)]
    note: String,
}

fn record() -> Record<'static, u32> {
    Record {
        name: owned("name"),
        r#type: 1,
        größe: 2,
        note: "note".to_owned(),
    }
}

#[test]
fn a_converted_field_points_into_the_source_and_a_cloned_one_does_not() {
    let source = record();
    let view = Record::quor_vell(&source);
    assert_eq!(view, source);
    assert_eq!(view.name.as_ptr(), source.name.as_ptr());
    assert_ne!(view.note.as_ptr(), source.note.as_ptr());
}

#[test]
fn enums_and_nested_types_convert() {
    #[derive(Debug, PartialEq, QuorVell)]
    enum Event<'a> {
        Saved { record: Option<Record<'a, u32>> },
        Named(&'a str, bool),
        Closed,
    }

    assert_converts!(Event::Saved { record: Some(record()) } => Event);
    assert_converts!(Event::Named("x", true) => Event);
    assert_converts!(Event::Closed => Event);
}

#[test]
fn a_may_borrow_parameter_is_converted() {
    #[derive(QuorVell)]
    #[quorvell(may_borrow(T))]
    struct Listed<T>(Option<T>);

    #[derive(QuorVell)]
    struct Marked<#[quorvell(may_borrow)] r#Type>(r#Type);

    let source = Listed(Some(Marked(owned("text"))));
    let view: Listed<Marked<Cow<str>>> = Listed::quor_vell(&source);
    assert!(matches!(view, Listed(Some(Marked(Cow::Borrowed("text"))))));
}

#[test]
fn const_parameters_and_where_clauses_are_repeated() {
    #[derive(Clone, Copy, Debug, PartialEq, QuorVell)]
    struct Array<const N: usize, T, const B: bool = true>([T; N])
    where
        T: Default;

    #[derive(Debug, PartialEq, QuorVell)]
    struct Slice<'a, const N: usize, T>(&'a [T; N])
    where
        T: Default;

    assert_converts!(Array([1, 2]) => Array<2, u8>);
    assert_converts!(Slice(&[1, 2]) => Slice<2, u8>);
}

#[test]
fn bounds_hold_for_both_types() {
    #[derive(Debug, PartialEq, QuorVell)]
    struct Outlives<'a, T: 'a + 'static>(&'a T)
    where
        for<'b> &'b T: Debug;

    #[derive(Debug, PartialEq, QuorVell)]
    #[quorvell(may_borrow(T))]
    struct Bounded<T: Clone + IntoIterator>(T)
    where
        T::Item: Debug;

    #[derive(Debug, PartialEq, QuorVell)]
    struct Forever<'a: 'static>(&'a str);

    assert_converts!(Outlives(&1) => Outlives<u8>);
    assert_converts!(Bounded(Some(1)) => Bounded<Option<u32>>);
    static FOREVER: Forever = Forever("x");
    assert_eq!(Forever::quor_vell(&FOREVER), FOREVER);
}

#[test]
fn bounds_that_would_get_in_the_way_are_left_out() {
    #[derive(Debug, PartialEq, QuorVell)]
    struct Unsized<'a, T>(&'a str, T)
    where
        T: ?Sized;

    #[derive(Debug, PartialEq, QuorVell)]
    struct Ambiguous<'a, T: Debug>(&'a T)
    where
        &'a T: Debug,
        Self: Marker;

    trait Marker {}
    impl<T> Marker for T {}

    assert_converts!(Unsized("x", 1) => Unsized<u32>);
    assert_converts!(Ambiguous(&1) => Ambiguous<u8>);
}

struct Size<const N: usize>;

#[test]
fn definitions_made_by_macros_convert() {
    macro_rules! define {
        ($vis:vis $name:ident, $meta:meta, $word:path, $lt:lifetime, $bound:path, $param:ty,
         $sum:expr, $literal:literal, $block:block, $pat:pat, $stmt:stmt, $item:item) => {
            #[derive(QuorVell)]
            #[quorvell(may_borrow($param))]
            $vis struct $name<$lt, T: $bound + $lt> {
                $vis text: Option<Cow<$lt, str>>,
                param: $param,
                #[$meta]
                first: String,
                #[quorvell($word)]
                second: String,
                // The sum must stay one operand, and `$crate` must stay what it is.
                product: &$lt [u8; $sum * 2],
                sized: &$lt ($crate::Size<{ $sum }>, $crate::Size<$literal>, $crate::Size<$block>),
                block: &$lt [u8; { $item $stmt match $block { $pat => 1, _ => 0 } }],
            }
        };
    }
    define!(pub(crate) _Public, quorvell(clone), clone, 'x, Into<T>, T, 1 + 1, 3, { 4 }, 3 | 4,
        let _x = 1, struct _Inner;);
    define!(Private, quorvell(clone), clone, 'a, Clone, T, 1 + 1, 3, { 4 }, 3 | 4, let _x = 1,
        const _: () = (););

    let source = Private {
        text: Some(owned("text")),
        param: 1,
        first: "first".to_owned(),
        second: "second".to_owned(),
        product: &[0; 4],
        sized: &(Size, Size, Size),
        block: &[0],
    };
    let view: Private<u32> = Private::quor_vell(&source);
    assert!(matches!(view.text, Some(Cow::Borrowed("text"))));
    assert_eq!(
        (view.first, view.second),
        (source.first.clone(), source.second.clone())
    );
}

#[test]
fn a_function_parameter_may_be_a_fragment() {
    macro_rules! define {
        ($name:pat, $ty:ty, $path:path) => {
            #[derive(Clone, Copy, QuorVell)]
            struct Callbacks<F: Fn($ty)>(F, fn($ty) -> u8, Option<extern "C" fn($path, $name: u8)>)
            where
                F: FnOnce($ty);
        };
    }
    define!(code, std::io::Error, std::os::raw::c_int);

    let view = Callbacks::quor_vell(&Callbacks(drop, |_| 7, None));
    assert_eq!(view.1(std::io::ErrorKind::Other.into()), 7);
    assert!(view.2.is_none());
}
