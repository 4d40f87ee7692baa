// The game on a phone held sideways (915x412 CSS px at a pixel ratio of 2.625): the frame rate
// of the menu and of every box with the drawing buffer the page picks (printed, a figure
// rather than a pass or fail), double taps at a person's timing, the page's log while a finger
// turns the view, and a lost GL context that comes back with the play where it was.
// usage: node phone.mjs BUILD_DIR
import path from "node:path";
import { serve, launch, sleep, check, finish } from "./browser.mjs";

const folder = path.resolve(process.argv[2]);
const phone = { width: 915, height: 412, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };

const server = await serve(folder);
const browser = await launch(phone.width, phone.height);
const page = await browser.newPage();
page.on("pageerror", (e) => console.log("page error: " + e.message));
await page.setViewport(phone);
let cdp = null;

const call = (name, type, args = []) => page.evaluate((n, t, a) =>
  Module.ccall(n, t, a.map((v) => typeof v), a), name, type, args);
const run = (line) => call("boxworkRun", "string", [line]);
const gameTime = () => call("boxworkTime", "number");
async function point(target) {
  const p = await call("boxworkTarget", "string", [target]);
  if (!p) throw new Error("no target " + target);
  const [x, y] = p.split(",").map(Number);
  return { x, y };
}
async function until(line, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let found = await run(line);
  while (found && Date.now() < end) { await sleep(100); found = await run(line); }
  return found;
}
// Touches sent at the times given, in ms from now, without waiting on the browser between them:
// as a person's finger, whose timing does not wait on the page.
function fingerAt(steps) {
  return Promise.all(steps.map(([ms, type, p]) => new Promise((resolve) => setTimeout(() => {
    cdp.send("Input.dispatchTouchEvent", { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 0 }] : [] }).then(resolve, resolve);
  }, ms))));
}
const between = (low, high) => low + Math.random() * (high - low);
// Holds of 50-100 ms and gaps of 80-200 ms, their releases at most 260 ms apart: the game takes
// releases 0.3 s apart as two taps, and a frame's step (1/64 s) stands between a touch and its
// frame.
function humanDoubleTap(p) {
  let hold1, gap, hold2;
  do {
    hold1 = between(50, 100), gap = between(80, 200), hold2 = between(50, 100);
  } while (gap + hold2 > 260);
  return fingerAt([[0, "touchStart", p], [hold1, "touchEnd"], [hold1 + gap, "touchStart", p],
                   [hold1 + gap + hold2, "touchEnd"]]).then(() => `${hold1.toFixed(0)}/${gap.toFixed(0)}/${hold2.toFixed(0)} ms`);
}
const tap = (p) => fingerAt([[0, "touchStart", p], [between(50, 100), "touchEnd"]]);

// The page opened with this box stored as the one to play, then the start button tapped.
async function openBox(box) {
  await page.goto(server.url);
  await page.waitForFunction(() => window.boxworkReady === true, { timeout: 60000 });
  if (box !== null) {
    await page.evaluate((b) => new Promise((resolve) => {
      FS.writeFile("/save/prefs.json", JSON.stringify({ CurrentBox: { int: b } }));
      FS.syncfs(false, resolve);
    }), box);
    await page.goto(server.url);
    await page.waitForFunction(() => window.boxworkReady === true, { timeout: 60000 });
  }
  cdp = await page.createCDPSession();
  if (box === null) return;
  // The menu takes taps once its opening has played, as the walkthroughs wait for it.
  while ((await gameTime()) < 3) await sleep(100);
  await tap(await point("ui:StartButton"));
  const inBox = await until("expect scene baseScene", 30);
  if (inBox) throw new Error(inBox);
}

// Frames a second over a few seconds, once the page has settled its drawing buffer.
async function frameRate(what) {
  await sleep(4000);
  await call("boxworkFrames", "string");
  const began = Date.now();
  await sleep(3000);
  const [frames, ms] = (await call("boxworkFrames", "string")).split(",").map(Number);
  const [buffer, css] = await page.evaluate(() => [Module.canvas.width, Module.canvas.clientWidth]);
  const rate = (frames * 1000) / (Date.now() - began);
  console.log(`frame: ${what}: ${rate.toFixed(1)} frames/s, ${ms.toFixed(2)} ms of work each, ` +
              `drawing buffer ${(buffer / css).toFixed(2)} device px per CSS px`);
  return buffer / css;
}

try {
  await openBox(null);
  const ratios = [await frameRate("menu")];
  for (let box = 1; box <= 13; ++box) {
    await openBox(box);
    ratios.push(await frameRate(`box ${box}`));
  }
  await openBox(0);
  await until("expect active b1");
  ratios.push(await frameRate("box 0"));
  check(ratios.every((r) => r > 0.5 && r <= 2.01), `the drawing buffer stays within 2 device px per CSS px (${ratios.map((r) => r.toFixed(2)).join(", ")})`);

  // Double taps at a person's timing, the first one in the box among them: each one focuses,
  // and the back button leaves the focus again.
  const focused = [];
  for (let i = 0; i < 5; ++i) {
    const timing = await humanDoubleTap(await point("focus_lock"));
    const found = await until("expect focus focus_lock", 4);
    focused.push(`${timing}: ${found ? "missed" : "focused"}`);
    await page.evaluate(() => history.back());
    await until("expect focus", 4);
    await sleep(2500);  // the camera flies back before the point is where it shows
  }
  check(focused.every((f) => f.endsWith(": focused")), `double taps at a person's timing focus (${focused.join("; ")})`);

  // A finger turning the view writes a line a frame to the game's log: the page keeps a count.
  const lines = () => page.evaluate(() => boxworkLog.length);
  const linesBefore = await lines();
  const turn = [[0, "touchStart", { x: 300, y: 250 }]];
  for (let i = 1; i <= 30; ++i) turn.push([i * 33, "touchMove", { x: 300 + i * 4, y: 250 }]);
  turn.push([1050, "touchEnd"]);
  await fingerAt(turn);
  await sleep(200);
  const written = (await lines()) - linesBefore;
  const counted = await page.evaluate(() => boxworkLog.slice(-3).find((l) => l.includes("times more")) || "");
  await page.evaluate(() => { for (let i = 0; i < 5000; ++i) Module.print("line " + i); });
  const kept = await lines();
  check(written <= 3 && counted !== "" && kept <= 1200,
        `a second of turning writes ${written} lines to the page's log (${counted}); after 5000 more it holds ${kept}`);

  // The GL context lost: the game's clock stands until it comes back, and then play goes on
  // in the same box, drawn again.
  await humanDoubleTap(await point("focus_lock"));
  const focusFound = await until("expect focus focus_lock", 4);
  await page.evaluate(() => { window.boxworkLoser = Module.canvas.getContext("webgl2").getExtension("WEBGL_lose_context"); });
  await page.evaluate(() => boxworkLoser.loseContext());
  await sleep(300);
  const lostAt = await gameTime();
  await sleep(1000);
  const stood = (await gameTime()) - lostAt;
  await page.evaluate(() => boxworkLoser.restoreContext());
  await sleep(1500);
  const ranOn = (await gameTime()) - lostAt;
  const samePlace = focusFound === "" && (await run("expect focus focus_lock")) === "" && (await run("expect active b1")) === "";
  const middle = await call("boxworkPixel", "string", [phone.width / 2, phone.height / 2]);
  check(stood < 0.05 && ranOn > 0.5 && samePlace && middle !== "0,0,0",
        `a lost context stops the clock (${stood.toFixed(3)} s in a second) and comes back drawn (${middle}), ` +
        `play going on in the same box and focus`);
} catch (e) {
  check(false, e.stack || e.message);
} finally {
  await browser.close();
  server.close();
}
finish();
