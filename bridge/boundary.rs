//! The C boundary between the shim and the derive; `boundary.h` is its other side.

use std::ffi::c_void;
use std::{mem, slice};

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Kind {
    Ident,
    Literal,
    Punct,
    Open,
    Close,
}

/// `qv::Token`, which `src/tokens/token.h` explains.
#[repr(C)]
#[derive(Clone, Copy)]
pub struct Token {
    pub text_data: *const u8,
    pub text_size: u32,
    pub span: u32,
    pub origin: u32,
    pub kind: Kind,
    pub symbol: u8,
    pub joint: bool,
}

const _: () = assert!(mem::size_of::<Token>() == 24);

/// The span handle of the call site. Handle `n` is that of the input's `n`th token tree.
pub const CALL_SITE: u32 = 0;
/// Set in a handle that lends its location only.
pub const CALL_SITE_HYGIENE: u32 = 1 << 31;
/// The origin of a token that is not the compiler's own.
pub const MADE: u32 = 0;
/// The symbol of an invisible delimiter.
pub const INVISIBLE: u8 = b' ';

/// `qv::Output`: the derive's answer, released on drop.
#[repr(C)]
pub struct Output {
    tokens: *const Token,
    size: usize,
    owner: *mut c_void,
}

extern "C" {
    pub fn qv_expand(input: *const Token, size: usize) -> Output;
    fn qv_release(owner: *mut c_void);
}

impl Output {
    /// `None` if memory ran out.
    pub fn tokens(&self) -> Option<&[Token]> {
        if self.owner.is_null() {
            return None;
        }
        // SAFETY: the owner holds `size` tokens until it is released.
        Some(unsafe { slice::from_raw_parts(self.tokens, self.size) })
    }
}

impl Drop for Output {
    fn drop(&mut self) {
        // SAFETY: only `qv_expand` makes an `Output`, and this is its one release.
        unsafe { qv_release(self.owner) }
    }
}
