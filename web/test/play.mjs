// The browser build, played as on a phone: the menu drawn, a touch on the start button, box 0
// solved by touches from its walkthrough, and the stored box kept across a reload.
// usage: node play.mjs BUILD_DIR
import fs from "node:fs";
import path from "node:path";
import { serve, launch, sleep, check, finish } from "./browser.mjs";

const folder = path.resolve(process.argv[2]);
const walkthrough = new URL("../../boxes/stage12/box00/box00.play", import.meta.url);
const width = 1280, height = 720;  // the size the walkthroughs were written for

const server = await serve(folder);
const browser = await launch(width, height);
const page = await browser.newPage();
page.on("pageerror", (e) => console.log("page error: " + e.message));
const url = server.url;

async function open() {
  await page.goto(url);
  await page.waitForFunction(() => window.boxworkReady === true, { timeout: 60000 });
}
const logHas = (text) => page.evaluate((t) => boxworkLog.some((l) => l.includes(t)), text);
// A play-script line run inside the game: "" when it holds, else what was found.
const run = (line) => page.evaluate((l) => Module.ccall("boxworkRun", "string", ["string"], [l]), line);
// Where a play-script target shows on the page, in CSS pixels from the top left.
async function point(target) {
  const p = await page.evaluate((t) => Module.ccall("boxworkTarget", "string", ["string"], [t]), target);
  if (!p) throw new Error("no target " + target);
  const [x, y] = p.split(",").map(Number);
  return { x, y };
}

const cdp = await page.createCDPSession();
const touch = (type, pts) => cdp.send("Input.dispatchTouchEvent",
  { type, touchPoints: pts.map((p) => ({ x: p.x, y: p.y, id: 0 })) });
// The engine takes one change of a finger a frame, so presses sent at once still come a frame
// apart: a double tap does not depend on how fast this machine answers.
async function tap(p) { await touch("touchStart", [p]); await touch("touchEnd", []); }
// Two taps at a person's pace (holds of 70 ms, 120 ms between), sent at their times: waiting on
// the browser's answer to each touch would stretch the pauses on a busy machine.
function doubleTap(p) {
  const at = (ms, type, pts) => new Promise((r) => setTimeout(() => touch(type, pts).then(r, r), ms));
  return Promise.all([at(0, "touchStart", [p]), at(70, "touchEnd", []), at(190, "touchStart", [p]), at(260, "touchEnd", [])]);
}
const gameTime = () => page.evaluate(() => Module.ccall("boxworkTime", "number", [], []));
// Waits until the game has played that much of its own time.
async function waitGame(seconds) {
  const until = (await gameTime()) + seconds;
  while ((await gameTime()) < until) await sleep(20);
}
async function drag(p, dx, dy, seconds) {
  const steps = Math.max(2, Math.round(seconds * 60));
  await touch("touchStart", [p]);
  await sleep(40);
  for (let i = 1; i <= steps; ++i) {
    await touch("touchMove", [{ x: p.x + (dx * i) / steps, y: p.y - (dy * i) / steps }]);
    await sleep((seconds * 1000) / steps);
  }
  await sleep(40);
  await touch("touchEnd", []);
}

// Each play-script line as a finger would play it; expectations are asked of the game, and
// `back` is the browser's back button. After the line `measureAfter` the frame time is taken.
async function play(lines, measureAfter, what) {
  for (const raw of lines) {
    const line = raw.trim();
    const w = line.split(/\s+/);
    if (!line || line.startsWith("#")) continue;
    if (w[0] === "wait") await waitGame(Number(w[1]));
    else if (w[0] === "frames") await waitGame(Number(w[1]) / 64);
    else if (w[0] === "tap") await tap(await point(w[1]));
    else if (w[0] === "doubletap") await doubleTap(await point(w[1]));
    else if (w[0] === "back") await page.evaluate(() => history.back());
    else if (w[0] === "drag") await drag(await point(w[1]), Number(w[2]), Number(w[3]), Number(w[4] || 0.3));
    else if (w[0] === "expect") {
      let found = await run(line);
      // Real time runs a little behind the script's exact frames: give it a moment.
      for (let i = 0; found && i < 20; ++i) { await sleep(100); found = await run(line); }
      if (found) { check(false, `${line} (${found})`); return false; }
      if (line === measureAfter) await frameMs(what);
    } else throw new Error("the browser test cannot play: " + line);
  }
  return true;
}

// The colour drawn at a point of the page.
async function pixel(p) {
  return page.evaluate((x, y) => Module.ccall("boxworkPixel", "string", ["number", "number"], [x, y]), p.x, p.y);
}

// The frame rate and the mean frame time over a few seconds of the scene on screen now.
async function frameMs(what) {
  const figures = () => page.evaluate(() => Module.ccall("boxworkFrames", "string", [], []));
  await figures();
  const began = Date.now();
  await sleep(3000);
  const [frames, ms] = (await figures()).split(",").map(Number);
  console.log(`frame: ${what}: ${(frames * 1000 / (Date.now() - began)).toFixed(1)} frames/s, ` +
              `${ms.toFixed(2)} ms of work each`);
}

try {
  await open();
  check(await logHas("LanguageManager: initialized"), "the game starts on the page and its log is read back");
  await frameMs("menu");
  const button = await pixel(await point("ui:StartButton")), corner = await pixel({ x: 4, y: height - 4 });
  check(button !== corner, `the menu is drawn: the start button (${button}) stands out from the backdrop (${corner})`);
  const walk = fs.readFileSync(walkthrough, "utf8").split("\n");
  check(await play(walk, "expect active b1", "box 0"), "box 0 played by touch to its completion");
  await sleep(1500);
  await open();
  check((await run("expect pref CurrentBox 1")) === "", "the stored box survives a reload");
  // A phone held sideways, its screen wider than the game's: the game shows whole between bars.
  await page.setViewport({ width: 915, height: 412, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true });
  const backOut = ["wait 3", "tap ui:StartButton", "wait 4", "expect active b2", "tap px:640,200", "wait 1",
                   "doubletap focus_handle", "wait 3", "expect focus focus_handle", "back", "wait 1.5", "expect focus"];
  check(await play(backOut), "on a phone-sized page, touches play box 1 and the browser's back button " +
                             "leaves a focused view, as the back key does");
  const bar = await pixel({ x: 20, y: 206 });
  check(bar === "0,0,0", `the game shows whole between black bars on a phone held sideways (${bar})`);
} catch (e) {
  check(false, e.message);
} finally {
  await browser.close();
  server.close();
}
finish();
