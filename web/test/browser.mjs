// Opens the browser build in headless Chromium (software WebGL) and hands back a page to drive.
import { execFileSync, spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

// Serves the built folder on a loopback port (a free one unless given), through the server
// scripts/web runs.
export function serve(folder, port = 0) {
  const script = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "serve.py");
  const child = spawn("python3", [script, folder, "127.0.0.1", String(port)], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    child.on("error", reject);
    child.stdout.once("data", (line) => {
      const url = String(line).match(/http:\/\/\S+/)[0];
      resolve({ url, close: () => child.kill() });
    });
  });
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

// `extra`: more of Chromium's switches, in place of the ones here of the same name.
export async function launch(width, height, extra = []) {
  const given = new Set(extra.map((a) => a.split("=")[0]));
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-quic", "--autoplay-policy=no-user-gesture-required",
                `--window-size=${width},${height}`].filter((a) => !given.has(a.split("=")[0])).concat(extra);
  // Chromium refuses to start as root inside its sandbox.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
                            defaultViewport: { width, height, hasTouch: true, isMobile: true } });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Each check prints a line; the summary closes the run with the count a test runner reads.
let failures = 0, passes = 0;
export function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  ok ? ++passes : ++failures;
}
export function finish() {
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}
