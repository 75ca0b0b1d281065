//! Makes a view of a value that owns its text, without copying the text.

use quorvell::QuorVell;
use quorvell_derive::QuorVell;
use std::borrow::Cow;

#[derive(Debug, QuorVell)]
struct Message<'a> {
    text: Cow<'a, str>,
    priority: u8,
    #[quorvell(clone)]
    sender: String,
}

fn main() {
    let owned: Message<'static> = Message {
        text: Cow::Owned("The engine is ready for its first program.".to_owned()),
        priority: 3,
        sender: "Ada".to_owned(),
    };

    let view = Message::quor_vell(&owned);

    assert_eq!(view.text.as_ptr(), owned.text.as_ptr());
    println!("{view:?} borrows its text from the original");
}
