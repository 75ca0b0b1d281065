//! Carries tokens from the compiler to the derive and back, and decides nothing.
//!
//! Cargo builds this unoptimised, so it does little for each token. Nothing here recurses: groups
//! may be nested to any depth.

use crate::boundary::{qv_expand, Kind, Token, CALL_SITE, CALL_SITE_HYGIENE, INVISIBLE, MADE};
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::{mem, ptr, slice, str};

pub fn expand(stream: TokenStream) -> TokenStream {
    let input = Input::flatten(stream);
    // SAFETY: the tokens are balanced and numbered, and `input` keeps their text alive.
    let output = unsafe { qv_expand(input.tokens.as_ptr(), input.tokens.len()) };
    match output.tokens() {
        Some(tokens) => input.rebuild(tokens),
        None => r#"::core::compile_error! { "derive(QuorVell) ran out of memory" }"#
            .parse()
            .unwrap_or_default(),
    }
}

#[derive(Default)]
struct Input {
    tokens: Vec<Token>,
    /// The compiler's own token trees, which span handles index. A group comes before its
    /// contents, so dropping them in order never frees more than one level at a time.
    trees: Vec<TokenTree>,
    /// The text that `tokens` point to.
    texts: Vec<String>,
}

impl Input {
    fn flatten(stream: TokenStream) -> Input {
        let mut input = Input::default();
        let mut trees = stream.into_iter();
        let mut enclosing = Vec::new();
        loop {
            if let Some(tree) = trees.next() {
                let span = input.trees.len() as u32 + 1;
                match &tree {
                    TokenTree::Ident(ident) => {
                        input.push_text(Kind::Ident, ident.to_string(), span)
                    }
                    TokenTree::Literal(literal) => {
                        input.push_text(Kind::Literal, literal.to_string(), span)
                    }
                    TokenTree::Punct(punct) => {
                        let joint = matches!(punct.spacing(), Spacing::Joint);
                        input.push_symbol(Kind::Punct, punct.as_char() as u8, joint, span);
                    }
                    TokenTree::Group(group) => {
                        let (open, close) = symbols(group.delimiter());
                        input.push_symbol(Kind::Open, open, false, span);
                        let outer = mem::replace(&mut trees, group.stream().into_iter());
                        enclosing.push((outer, close, span));
                    }
                }
                input.trees.push(tree);
            } else if let Some((outer, close, span)) = enclosing.pop() {
                input.push_symbol(Kind::Close, close, false, span);
                trees = outer;
            } else {
                return input;
            }
        }
    }

    fn push_symbol(&mut self, kind: Kind, symbol: u8, joint: bool, span: u32) {
        self.tokens.push(Token {
            text_data: ptr::null(),
            text_size: 0,
            span,
            origin: self.tokens.len() as u32 + 1,
            kind,
            symbol,
            joint,
        });
    }

    fn push_text(&mut self, kind: Kind, text: String, span: u32) {
        self.tokens.push(Token {
            text_data: text.as_ptr(),
            text_size: text.len() as u32,
            span,
            origin: self.tokens.len() as u32 + 1,
            kind,
            symbol: 0,
            joint: false,
        });
        self.texts.push(text);
    }

    fn rebuild(&self, tokens: &[Token]) -> TokenStream {
        let call_site = Span::call_site();
        let mut trees = Vec::with_capacity(tokens.len());
        let mut group_starts = Vec::new();
        for token in tokens {
            if token.origin != MADE {
                trees.push(self.tree(token.span).clone());
                continue;
            }
            let span = match token.span {
                CALL_SITE => call_site,
                handle if handle & CALL_SITE_HYGIENE == 0 => self.tree(handle).span(),
                handle => call_site.located_at(self.tree(handle & !CALL_SITE_HYGIENE).span()),
            };
            let mut tree = match token.kind {
                Kind::Ident => TokenTree::Ident(Ident::new(text(token), span)),
                Kind::Literal => TokenTree::Literal(Literal::string(text(token))),
                Kind::Punct => {
                    let spacing = if token.joint {
                        Spacing::Joint
                    } else {
                        Spacing::Alone
                    };
                    TokenTree::Punct(Punct::new(token.symbol as char, spacing))
                }
                Kind::Open => {
                    group_starts.push(trees.len());
                    continue;
                }
                Kind::Close => {
                    let contents = trees.split_off(group_starts.pop().unwrap_or(0));
                    TokenTree::Group(Group::new(
                        delimiter(token.symbol),
                        TokenStream::from_iter(contents),
                    ))
                }
            };
            if token.span != CALL_SITE {
                tree.set_span(span);
            }
            trees.push(tree);
        }
        TokenStream::from_iter(trees)
    }

    fn tree(&self, handle: u32) -> &TokenTree {
        &self.trees[handle as usize - 1]
    }
}

fn text(token: &Token) -> &str {
    // SAFETY: a word or a literal views UTF-8 text that lives as long as the output does.
    unsafe {
        str::from_utf8_unchecked(slice::from_raw_parts(
            token.text_data,
            token.text_size as usize,
        ))
    }
}

fn symbols(delimiter: Delimiter) -> (u8, u8) {
    match delimiter {
        Delimiter::Parenthesis => (b'(', b')'),
        Delimiter::Bracket => (b'[', b']'),
        Delimiter::Brace => (b'{', b'}'),
        Delimiter::None => (INVISIBLE, INVISIBLE),
    }
}

fn delimiter(close: u8) -> Delimiter {
    match close {
        b')' => Delimiter::Parenthesis,
        b']' => Delimiter::Bracket,
        b'}' => Delimiter::Brace,
        _ => Delimiter::None,
    }
}
