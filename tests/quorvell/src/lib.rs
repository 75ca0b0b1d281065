//! A stand-in for the library that owns the trait: just enough to run what the derive writes.

use std::borrow::Cow;

/// Builds `Self` by borrowing from an `S` for `'qv`.
pub trait QuorVell<'qv, S: ?Sized> {
    fn quor_vell(this: &'qv S) -> Self;
}

impl<'qv> QuorVell<'qv, u32> for u32 {
    fn quor_vell(this: &'qv u32) -> Self {
        *this
    }
}

impl<'qv, T: ?Sized> QuorVell<'qv, &T> for &'qv T {
    fn quor_vell(this: &'qv &T) -> Self {
        this
    }
}

impl<'qv, T: ToOwned + ?Sized> QuorVell<'qv, Cow<'_, T>> for Cow<'qv, T> {
    fn quor_vell(this: &'qv Cow<'_, T>) -> Self {
        Cow::Borrowed(this)
    }
}

impl<'qv, S, T: QuorVell<'qv, S>> QuorVell<'qv, Option<S>> for Option<T> {
    fn quor_vell(this: &'qv Option<S>) -> Self {
        this.as_ref().map(T::quor_vell)
    }
}
