//! The library as Cargo and the compiler meet it: building, loading and reporting errors.

use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;

const ROOT: &str = env!("CARGO_MANIFEST_DIR");

fn scratch_folder(name: &str) -> PathBuf {
    let folder = Path::new(env!("CARGO_TARGET_TMPDIR")).join(name);
    fs::create_dir_all(&folder).unwrap();
    folder
}

/// Everything that the command prints, once it has exited with `code`.
fn run(command: &mut Command, code: i32) -> String {
    let output = command.output().unwrap();
    let text = String::from_utf8([output.stdout, output.stderr].concat()).unwrap();
    assert_eq!(output.status.code(), Some(code), "{command:?}\n{text}");
    text
}

/// `cargo check` in a project of its own, which depends on the derive and has errors to report.
fn check_dependent_project(name: &str) -> Command {
    let project = scratch_folder(name);
    let manifest = format!(
        r#"
        package = {{ name = "user", version = "0.0.0", edition = "2018" }}
        lib.path = "lib.rs"
        dependencies.quorvell-derive.path = '{ROOT}'
        dependencies.quorvell.path = '{ROOT}/tests/quorvell'
        [workspace]
        "#
    );
    fs::write(project.join("Cargo.toml"), manifest).unwrap();
    fs::write(project.join("lib.rs"), include_str!("fixtures/errors.rs")).unwrap();

    let mut command = Command::new(env!("CARGO"));
    command.current_dir(project);
    command.args([
        "check",
        "--offline",
        "--color=never",
        "--message-format=short",
    ]);
    command.args(["--target-dir", "target"]);
    command
}

#[test]
fn errors_point_at_the_programmers_code() {
    let output = run(&mut check_dependent_project("a user's project"), 101);
    let errors: Vec<_> = output
        .lines()
        .filter(|line| line.starts_with("lib.rs:"))
        .collect();
    assert_eq!(
        errors[..3],
        [
            "lib.rs:4:1: error: unexpected unsupported untagged union",
            "lib.rs:10:1: error: #[quorvell(may_borrow)] on the struct takes in a comma separated \
             list of type parameters, like so: `#[quorvell(may_borrow(A, B, C, D)]`",
            "lib.rs:14:15: error: derive(QuorVell) cannot have multiple lifetime parameters",
        ],
        "{output}"
    );
    // The compiler's own complaint about a field that cannot be converted lands on that field.
    assert!(
        errors[3].starts_with("lib.rs:17:31: error[E0277]"),
        "{output}"
    );
}

#[test]
fn a_missing_compiler_is_named() {
    let mut check = check_dependent_project("no compiler");
    let output = run(check.env("HOST_CXX", "no-such-c++").env("CXX", "c++"), 101);
    assert!(output.contains("cannot run `no-such-c++`"), "{output}");
    assert!(output.contains("needs a C++20 compiler"), "{output}");
}

#[test]
fn the_shim_carries_any_depth_of_groups() {
    let folder = scratch_folder("deep");
    let rustc = || {
        let mut command = Command::new("rustc");
        command.current_dir(&folder).args(["--edition=2021", "-L."]);
        command
    };

    let mut build = rustc();
    build.arg(Path::new(ROOT).join("tests/fixtures/deep_macro.rs"));
    build.args(["--crate-type=proc-macro", "-L", env!("OUT_DIR")]);
    run(build.args(["-lstatic=quorvell_cpp", "-lstdc++"]), 0);

    fs::write(
        folder.join("user.rs"),
        "deep_macro::derive_on_deep_groups!(); fn main() {}",
    )
    .unwrap();
    let output = run(rustc().args(["user.rs", "--extern=deep_macro"]), 1);
    assert!(
        output.starts_with("error: this definition is nested too deeply"),
        "{output}"
    );
}
