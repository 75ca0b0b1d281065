#![doc = include_str!("../README.md")]

mod boundary;
mod shim;

use proc_macro::TokenStream;

/// Implements `quorvell::QuorVell<'qv, S>` for a struct or an enum.
///
/// A type with a lifetime parameter or a may-borrow type parameter is built field by field from the
/// same type at another lifetime. Any other type is copied or cloned from itself.
///
/// | Attribute | On | Meaning |
/// |---|---|---|
/// | `#[quorvell(clone)]` | a field | Clone it instead of converting or copying it. |
/// | `#[quorvell(may_borrow)]` | a type parameter | It may hold borrows, so convert it too. |
/// | `#[quorvell(may_borrow(A, B))]` | the type | The same, for each parameter named. |
///
/// The [crate documentation](crate) has examples, the generated code and the limits.
#[proc_macro_derive(QuorVell, attributes(quorvell))]
pub fn derive_quor_vell(input: TokenStream) -> TokenStream {
    shim::expand(input)
}
