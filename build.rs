//! Compiles the C++ into a static library for the shim to link.
//!
//! Cargo builds macros unoptimised, on every clean build of every user. So the C++ is optimised
//! whatever the profile, and compiled as a few large translation units: the standard headers cost
//! more to compile than most of the files that include them.

use std::path::{Path, PathBuf};
use std::process::{self, Child, Command};
use std::{env, fs, io};

/// Every `.cpp` file under these folders is part of the library.
const ROOTS: [&str; 2] = ["src", "bridge"];

/// More units would finish no sooner, and each costs about half a second of CPU time.
const MAX_UNITS: usize = 3;

/// `-O2` would save a tenth of the few microseconds that a use takes, and cost every build a second.
const FLAGS: [&str; 7] = [
    "-std=c++20",
    "-O1",
    "-fPIC",
    "-fvisibility=hidden",
    "-pipe",
    "-I.",
    "-Isrc",
];

fn main() {
    if let Err(message) = build() {
        eprintln!("error: {message}");
        process::exit(1);
    }
}

fn build() -> Result<(), String> {
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").ok_or("OUT_DIR is not set")?);
    let compiler = Tool::find(
        "CXX",
        "c++",
        "a C++20 compiler (g++ 12, clang++ 14 or later)",
    );
    let archiver = Tool::find("AR", "ar", "an archiver");

    let mut sources = Vec::new();
    for root in ROOTS {
        println!("cargo:rerun-if-changed={root}");
        find_sources(Path::new(root), &mut sources)
            .map_err(|e| format!("cannot read {root}: {e}"))?;
    }
    // Neighbours use the same templates, so they are cheapest to compile together.
    sources.sort();

    let jobs = env::var("NUM_JOBS").ok().and_then(|n| n.parse().ok());
    let units = jobs.unwrap_or(1).clamp(1, MAX_UNITS);
    let mut objects = Vec::new();
    let mut running = Vec::new();
    for unit in sources.chunks((sources.len() + units - 1) / units) {
        let object = out_dir.join(format!("{}.o", objects.len()));
        running.push(compiler.start(|command| compile(command, unit, &object))?);
        objects.push(object);
    }
    compiler.finish(running)?;

    // An archive left by an earlier build would keep objects that no longer exist.
    let archive = out_dir.join("libquorvell_cpp.a");
    let _ = fs::remove_file(&archive);
    let archiving = archiver.start(|command| command.arg("crs").arg(&archive).args(&objects))?;
    archiver.finish(vec![archiving])?;

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=quorvell_cpp");
    println!("cargo:rustc-link-lib=stdc++");
    Ok(())
}

fn find_sources(folder: &Path, sources: &mut Vec<PathBuf>) -> io::Result<()> {
    for entry in fs::read_dir(folder)? {
        let path = entry?.path();
        if path.is_dir() {
            find_sources(&path, sources)?;
        } else if path.extension() == Some("cpp".as_ref()) {
            sources.push(path);
        }
    }
    Ok(())
}

fn compile<'a>(command: &'a mut Command, unit: &[PathBuf], object: &Path) -> &'a mut Command {
    command.args(FLAGS);
    for source in &unit[1..] {
        command.arg("-include").arg(source);
    }
    command.arg("-c").arg(&unit[0]).arg("-o").arg(object)
}

/// A program of the host, chosen by `HOST_<variable>`, else by `<variable>`, else by default.
struct Tool {
    command_line: String,
    advice: String,
}

impl Tool {
    fn find(variable: &str, default: &str, what: &str) -> Tool {
        let setting = |name: &str| {
            println!("cargo:rerun-if-env-changed={name}");
            env::var(name).ok().filter(|value| !value.trim().is_empty())
        };
        Tool {
            command_line: setting(&format!("HOST_{variable}"))
                .or(setting(variable))
                .unwrap_or_else(|| default.into()),
            advice: format!(
                "quorvell-derive needs {what}: install one, or name it in HOST_{variable} or {variable}"
            ),
        }
    }

    fn start(&self, arguments: impl FnOnce(&mut Command) -> &mut Command) -> Result<Child, String> {
        // A setting is a path, which may hold spaces, or words such as `ccache g++`.
        let words: Vec<&str> = if Path::new(&self.command_line).is_file() {
            vec![&self.command_line]
        } else {
            self.command_line.split_whitespace().collect()
        };
        arguments(Command::new(words[0]).args(&words[1..]))
            .spawn()
            .map_err(|e| format!("cannot run `{}`: {e}\n{}", self.command_line, self.advice))
    }

    fn finish(&self, running: Vec<Child>) -> Result<(), String> {
        let mut succeeded = true;
        for mut child in running {
            succeeded &= matches!(child.wait(), Ok(status) if status.success());
        }
        if succeeded {
            Ok(())
        } else {
            Err(format!("`{}` failed\n{}", self.command_line, self.advice))
        }
    }
}
