// Opens what quillmar makes in Debian's headless Chromium, as a person opening the page would:
// every program of tests/programs/ compiled into a project made by `quillmar new`, and the
// starter project itself. One browser serves the whole run.
//
// NAME.expected holds what the page of tests/programs/NAME.pas shows, one line per dialog
// ("alert: TEXT", "prompt: MESSAGE") or change of the body ("page: MARKUP"); NAME.input, when
// present, the answers to its prompts, one a line.
//
// Usage: node browser_test.js QUILLMAR
//        node browser_test.js --check   prints what is missing to run, if anything
//   UPDATE_GOLDEN=1  writes tests/programs/NAME.expected from what the browser showed
//   CI=true          a missing browser or puppeteer-core fails the run instead of skipping it
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const url = require('url');

const kBrowser = '/usr/bin/chromium-headless-shell';
const kProgramsFolder = path.join(__dirname, '..', 'programs');
const kSkipStatus = 77;  // CTest's SKIP_RETURN_CODE for this test
const kPageTimeoutMs = 15000;
const kStarterShows = 'alert: Future of web is Quillmar\n';

// Without a browser nothing here can run: one line that says what to install, then a skip,
// or, under CI, a failure.
function unavailable(what) {
  const underCi = process.env.CI === 'true';
  console.log(`${underCi ? 'FAILED' : 'SKIPPED'}: the browser tests need ${what}`);
  process.exit(underCi ? 1 : kSkipStatus);
}

function loadPuppeteer() {
  if (!fs.existsSync(kBrowser)) {
    unavailable(`${kBrowser} (install it: apt-get install chromium-headless-shell)`);
  }
  try {
    return require('puppeteer-core');
  } catch {
    unavailable(`puppeteer-core (install it: cd tests/browser && npm ci)`);
  }
}

// Runs before the page's own script. A change of the body is seen after each write of
// innerHTML or innerText, the only ways a compiled program changes the page; a
// MutationObserver would report them only once the script is done, after its dialogs.
// Each dialog leaves a mark in the same record, so that the dialogs, which the driver
// sees, fall into place among the changes.
function watchThePage() {
  const record = [];
  globalThis.__shown = record;
  const watch = (prototype, property) => {
    const {get, set} = Object.getOwnPropertyDescriptor(prototype, property);
    Object.defineProperty(prototype, property, {
      configurable: true,
      enumerable: true,
      get,
      set(value) {
        set.call(this, value);
        if (this === document.body) record.push(document.body.innerHTML);
      },
    });
  };
  watch(Element.prototype, 'innerHTML');
  watch(HTMLElement.prototype, 'innerText');
  for (const name of ['alert', 'confirm', 'prompt']) {
    const show = globalThis[name];
    globalThis[name] = function (...values) {
      record.push(null);
      return show.apply(this, values);
    };
  }
}

// Opens one page and gives what it showed, one line per dialog or change of the body,
// and every error the browser reported on the way.
async function showPage(browser, pageFile, answers) {
  const page = await browser.newPage();
  const dialogs = [];
  const errors = [];
  page.on('dialog', async (dialog) => {
    dialogs.push(`${dialog.type()}: ${dialog.message()}`);
    if (dialog.type() !== 'prompt') return dialog.accept();
    if (answers.length === 0) {
      errors.push(`prompt "${dialog.message()}" with no answer left`);
      return dialog.dismiss();
    }
    return dialog.accept(answers.shift());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('requestfailed', (request) => {
    errors.push(`${request.url()}: ${request.failure().errorText}`);
  });
  try {
    await page.evaluateOnNewDocument(watchThePage);
    await page.goto(url.pathToFileURL(pageFile).href, {waitUntil: 'load', timeout: kPageTimeoutMs});
    const record = await page.evaluate(() => globalThis.__shown);
    const lines = record.map((body) => (body === null ? dialogs.shift() : `page: ${body}`));
    if (answers.length > 0) errors.push(`answers left unread: ${answers.join(', ')}`);
    return {shown: lines.map((line) => line + '\n').join(''), errors};
  } catch (error) {
    return {shown: '', errors: [...errors, error.message]};
  } finally {
    await page.close();
  }
}

function quillmar(program, args, folder) {
  const run = childProcess.spawnSync(program, args, {cwd: folder, encoding: 'utf8'});
  if (run.status !== 0) {
    throw new Error(`quillmar ${args.join(' ')} ended with ${run.status}: ${run.error || run.stderr}`);
  }
}

// A project made by `quillmar new` in `folder`, compiled from `source` (its own starter
// program when there is none); gives the project's page.
function compiledProject(program, folder, name, source) {
  quillmar(program, ['new', '--name', name], folder);
  const project = path.join(folder, name);
  quillmar(program, source ? ['compile', '--input', source] : ['compile'], project);
  return path.join(project, 'dist', 'index.html');
}

function readLines(file) {
  if (!fs.existsSync(file)) return [];
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  return lines;
}

// The differing lines, numbered, "-" for the expected text and "+" for what was shown.
function lineDiff(want, got) {
  const a = want.split('\n');
  const b = got.split('\n');
  const diff = [];
  for (let i = 0; i < Math.max(a.length, b.length); ++i) {
    if (a[i] === b[i]) continue;
    diff.push(`line ${i + 1}:`);
    if (i < a.length) diff.push(`- ${JSON.stringify(a[i])}`);
    if (i < b.length) diff.push(`+ ${JSON.stringify(b[i])}`);
  }
  return diff.join('\n');
}

// The failure of one case, or null when it showed what it should.
function judge(outcome, expectedFile, expected) {
  if (outcome.errors.length > 0) return outcome.errors.join('\n');
  if (process.env.UPDATE_GOLDEN) {
    fs.writeFileSync(expectedFile, outcome.shown);
    return null;
  }
  if (expected === null) return `${path.basename(expectedFile)} is missing (UPDATE_GOLDEN=1 writes it)`;
  return outcome.shown === expected ? null : lineDiff(expected, outcome.shown);
}

async function main() {
  const [argument] = process.argv.slice(2);
  if (!argument) {
    console.log('usage: node browser_test.js QUILLMAR | --check');
    process.exit(2);
  }
  const puppeteer = loadPuppeteer();
  if (argument === '--check') return;
  const program = path.resolve(argument);  // each quillmar run has a folder of its own
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quillmar_browser_'));
  const browser = await puppeteer.launch({
    executablePath: kBrowser,
    headless: 'shell',
    userDataDir: path.join(scratch, 'profile'),
    // The machine has no network: without these Chromium keeps trying to reach its services.
    args: [
      ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
      '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
    ],
  });
  const failures = [];
  let passed = 0;
  const check = async (name, runCase) => {
    let failure;
    try {
      failure = await runCase();
    } catch (error) {
      failure = error.message;
    }
    if (failure === null) {
      ++passed;
      console.log(`ok ${name}`);
    } else {
      failures.push(name);
      console.log(`FAIL ${name}\n${failure}`);
    }
  };
  try {
    const corpus = path.join(scratch, 'programs');
    fs.mkdirSync(corpus);
    const names = fs.readdirSync(kProgramsFolder).filter((f) => f.endsWith('.pas')).sort();
    for (const file of names) {
      const name = path.basename(file, '.pas');
      const expectedFile = path.join(kProgramsFolder, `${name}.expected`);
      await check(name, async () => {
        const page = compiledProject(program, corpus, name, path.join(kProgramsFolder, file));
        const answers = readLines(path.join(kProgramsFolder, `${name}.input`));
        const expected = fs.existsSync(expectedFile) ? fs.readFileSync(expectedFile, 'utf8') : null;
        return judge(await showPage(browser, page, answers), expectedFile, expected);
      });
    }
    await check('starter project', async () => {
      const outcome = await showPage(browser, compiledProject(program, scratch, 'hello'), []);
      if (outcome.errors.length > 0) return outcome.errors.join('\n');
      return outcome.shown === kStarterShows ? null : lineDiff(kStarterShows, outcome.shown);
    });
  } finally {
    await browser.close();
    fs.rmSync(scratch, {recursive: true, force: true});
  }
  console.log(`${passed} passed, ${failures.length} failed`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAILED: ${error.stack || error}`);
  process.exit(1);
});
