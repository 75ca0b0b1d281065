//! The floor for a derive's cost: it returns the finished text for `Rec`, whatever its input.

extern crate proc_macro;

use proc_macro::TokenStream;

#[proc_macro_derive(QuorVell, attributes(quorvell))]
pub fn derive(_: TokenStream) -> TokenStream {
    "impl<'qv, 'qv_inner, U> quorvell::QuorVell<'qv, Rec<'qv_inner, U>> for Rec<'qv, U>
    where U: quorvell::QuorVell<'qv, U>, {
        fn quor_vell(this: &'qv Rec<'qv_inner, U>) -> Self {
            match *this {
                Rec { name: ref __binding_0, n: ref __binding_1, u: ref __binding_2, c: ref __binding_3, } => {
                    Rec {
                        name: <&'qv str as quorvell::QuorVell<'qv, &'qv_inner str>>::quor_vell(__binding_0),
                        n: *__binding_1,
                        u: <U as quorvell::QuorVell<'qv, U>>::quor_vell(__binding_2),
                        c: __binding_3.clone(),
                    }
                }
            }
        }
    }"
    .parse()
    .unwrap()
}
