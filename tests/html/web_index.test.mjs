// The web index in a real browser. The sample, a large database whose letters are split into
// ranges of pages, both public GEDCOM trees and random databases are each written by `torvridx
// print --style html`; every page is opened in the system's Chromium, headless, 360 pixels wide,
// and checked: every person once, under the letter their surname files
// under; every link leads to a page and an element that exist; no id twice; the same, complete
// letter navigation on every page; persons who may be living hidden; no horizontal scroll. Every
// page of the sample and of one random index also passes axe-core at both widths; every page
// passes tidy, and the style sheet a CSS checker.
//
// Run by ctest with TORV_BIN_DIR and TORV_SOURCE_DIR; TORV_WEB_RANDOM sets the number of random
// databases (default 50).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { validate } from 'csstree-validator';
import { findChromium, launchChromium } from './browser.mjs';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const bin = process.env.TORV_BIN_DIR;
const source = process.env.TORV_SOURCE_DIR;
const randomCount = Number(process.env.TORV_WEB_RANDOM ?? 50);
const chromiumPath = findChromium();
// Only a machine without the browser skips; a browser that does not start fails.
const noBrowser = chromiumPath ? false : 'no Chromium on PATH (scripts/install-deps.sh installs it)';

const work = mkdtempSync(join(tmpdir(), 'torv-web-'));
const environment = { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' };
delete environment.TORVANE_STATE;
let browser;
const sites = [];

function run(program, args, cwd) {
  const result = spawnSync(join(bin, program), args, { cwd, env: environment, encoding: 'utf8' });
  assert.equal(result.status, 0, `${program} ${args.join(' ')}: ${result.stderr}`);
  return result.stderr;
}

// The database's web index, and the number of persons the program says it holds.
function writeSite(name, folder, persons = null) {
  run('torvinit', ['--no-menu'], folder);
  const summary = run('torvridx', ['print', '--labels', 'reference', '--style', 'html', '--to',
                                   'site'], folder);
  const counted = /torvridx: (\d+) persons?,/.exec(summary);
  assert.ok(counted, summary);
  sites.push({ name, folder: join(folder, 'site'), count: Number(counted[1]), persons });
}

before(async () => {
  assert.ok(bin && source, 'TORV_BIN_DIR and TORV_SOURCE_DIR name the build and the sources');
  assert.ok(existsSync(join(source, 'tests/html/node_modules')),
            'the npm packages are missing: run scripts/install-deps.sh');
  const sample = join(work, 'sample');
  run('torvsample', ['--option-file', sample], work);
  writeSite('sample', sample);
  // Letters of more than 500 persons, split into ranges of pages.
  const large = join(work, 'large');
  run('torvsample', ['--persons', '8000', '--references', '8000', large], work);
  writeSite('large', large);
  const trees = [['royal92.ged', 'ancestor', '@I1@'], ['gramps-sample.ged', 'descendant', '@I07@']];
  for (const [file, report, subject] of trees) {
    const folder = join(work, file);
    run('torvgedcom', ['--report', report, '--subject', subject,
                       join(source, 'tests/gedcom/data', file), folder], work);
    writeSite(file, folder);
  }
  run('web_test_databases', [work, String(randomCount)], work);
  for (let n = 0; n < randomCount; ++n) {
    const folder = join(work, `random-${n}`);
    writeSite(`random-${n}`, folder, JSON.parse(readFileSync(join(folder, 'persons.json'), 'utf8')));
  }
  if (!noBrowser) {
    browser = await launchChromium(chromiumPath);
  }
});

after(async () => {
  await browser?.close();
  rmSync(work, { recursive: true, force: true });
});

// What the checks read from an open page.
function readPage() {
  const letter = document.querySelector('h1')?.textContent.split(': ')[0] ?? '';
  const persons = [];
  let group = null;
  for (const element of document.querySelectorAll('main h2, main li[id]')) {
    if (element.tagName === 'H2') {
      group = element.textContent.replace(/ \(cont\.\)$/, '');
    } else {
      persons.push({ id: element.id, group, text: element.textContent,
                     living: element.classList.contains('living') });
    }
  }
  const root = document.documentElement;
  return {
    lang: root.lang,
    title: document.title,
    letter,
    ids: [...document.querySelectorAll('[id]')].map((element) => element.id),
    links: [...document.querySelectorAll('a')].map((a) => a.getAttribute('href')),
    navigation: [...document.querySelectorAll('nav[aria-label="Letters"] li')].map((li) => ({
      label: li.textContent, href: li.querySelector('a')?.getAttribute('href') ?? null })),
    ranges: [...document.querySelectorAll('nav.ranges a')].map((a) => a.getAttribute('href')),
    persons,
    skip: document.querySelector('a.skip')?.getAttribute('href'),
    footer: document.querySelector('footer')?.textContent ?? '',
    overflow: root.scrollWidth - root.clientWidth,
  };
}

// Capitals without accents, for comparing a surname's first letter with its letter heading.
const folded = (text) => text.normalize('NFD').replace(/\p{M}/gu, '').toUpperCase();

async function readSite(site, page) {
  const files = readdirSync(site.folder).filter((file) => file.endsWith('.html'));
  const pages = new Map();
  for (const file of files) {
    await page.goto(pathToFileURL(join(site.folder, file)).href);
    pages.set(file, await page.evaluate(readPage));
  }
  return pages;
}

function checkSite(site, pages) {
  const where = (file) => `${site.name}/${file}`;
  assert.ok(pages.has('index.html'), `${site.name}: no index.html`);
  const letters = pages.get('index.html').navigation;
  assert.deepEqual(letters.filter(({ label }) => /^[A-Z]$/.test(label)).map(({ label }) => label),
                   [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ'], `${site.name}: A to Z in the navigation`);
  for (const { label, href } of letters.filter(({ href }) => href !== null)) {
    assert.equal(pages.get(href)?.letter, label, `${site.name}: the letter ${label} leads to ${href}`);
  }
  const reached = new Set(['index.html']);
  const personIds = new Map();
  for (const [file, read] of pages) {
    assert.equal(read.lang, 'en', where(file));
    assert.ok(read.title.length > 0, where(file));
    assert.equal(read.skip, '#main', where(file));
    assert.ok(read.ids.includes('main'), where(file));
    assert.match(read.footer, /Made on .* by torvridx/, where(file));
    assert.equal(new Set(read.ids).size, read.ids.length,
                 `${where(file)}: an id twice: ${read.ids.filter((id, i) => read.ids.indexOf(id) !== i)}`);
    assert.deepEqual(read.navigation, letters, `${where(file)}: the letters differ from index.html's`);
    assert.ok(read.overflow <= 0, `${where(file)}: ${read.overflow} pixels to scroll sideways at 360`);
    for (const href of read.links) {
      assert.ok(href && !/^[a-z]+:/i.test(href), `${where(file)}: a link out: ${href}`);
      const [target, fragment] = href.split('#');
      const targetFile = target === '' ? file : target;
      assert.ok(pages.has(targetFile), `${where(file)}: ${href} leads to no page`);
      if (fragment !== undefined) {
        assert.ok(pages.get(targetFile).ids.includes(fragment), `${where(file)}: ${href} leads nowhere`);
      }
    }
    for (const href of [...read.navigation.map(({ href }) => href).filter(Boolean), ...read.ranges]) {
      reached.add(href);
    }
    for (const person of read.persons) {
      assert.ok(!personIds.has(person.id), `${where(file)}: ${person.id} also on ${personIds.get(person.id)}`);
      personIds.set(person.id, file);
      if (/^\p{L}$/u.test(read.letter) && person.group !== '[\u2014?\u2014]') {
        assert.equal(folded(person.group)[0], folded(read.letter),
                     `${where(file)}: ${person.group} under ${read.letter}`);
      }
    }
  }
  assert.deepEqual([...pages.keys()].filter((file) => !reached.has(file)), [],
                   `${site.name}: pages the navigation does not reach`);
  assert.equal(personIds.size, site.count, `${site.name}: persons on the pages`);
  if (site.persons) checkPersons(site, pages, personIds);
}

// Each generated person by RID: under one of their surnames, hidden when they may be living.
function checkPersons(site, pages, personIds) {
  for (const person of site.persons) {
    const id = `p${person.rid}`;
    const file = personIds.get(id);
    assert.ok(file, `${site.name}: RID ${person.rid} is on no page`);
    const shown = pages.get(file).persons.find((candidate) => candidate.id === id);
    const surnames = person.surnames.map((surname) => (surname === '' ? '[\u2014?\u2014]' : surname));
    assert.ok(surnames.includes(shown.group), `${site.name}: RID ${person.rid} under ${shown.group}`);
    if (person.living === 'living') {
      assert.ok(shown.living, `${site.name}: RID ${person.rid} may be living: ${shown.text}`);
      if (person.given !== '') {
        assert.ok(!shown.text.includes(person.given), `${site.name}: ${shown.text}`);
      }
    } else if (person.living === 'dead') {
      assert.ok(!shown.living, `${site.name}: RID ${person.rid} died: ${shown.text}`);
      assert.ok(shown.text.startsWith(person.given === '' ? '[' : person.given), shown.text);
    }
  }
}

test('every page of every index holds each person once, under the right letter, with every link resolved',
     { skip: noBrowser }, async () => {
  const page = await browser.newPage();
  await page.setViewportSize({ width: 360, height: 800 });
  for (const site of sites) checkSite(site, await readSite(site, page));
  await page.close();
});

// The sample, and a random database whose pages hold the surname-less group, surnames that start
// with no letter and the marks HTML escapes.
test('every page of the sample and of a random index passes axe-core at 360 and 1,280 pixels',
     { skip: noBrowser }, async () => {
  for (const site of sites.filter(({ name }) => name === 'sample' || name === 'random-0')) {
    for (const width of [360, 1280]) {
      const page = await browser.newPage();
      await page.setViewportSize({ width, height: 900 });
      for (const file of readdirSync(site.folder).filter((name) => name.endsWith('.html'))) {
        await page.goto(pathToFileURL(join(site.folder, file)).href);
        await page.addScriptTag({ content: axeSource });
        const { violations } = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map(({ id, nodes }) => `${id}: ${nodes[0]?.html}`), [],
                         `${site.name}/${file} at ${width} pixels`);
      }
      await page.close();
    }
  }
});

// The box that the page's one script adds filters the names as they are typed: a name that
// matches, or the whole group whose surname does.
test('the search box of a page shows the names that match what is typed', { skip: noBrowser },
     async () => {
  const site = sites.find(({ name }) => name === 'sample');
  const page = await browser.newPage();
  await page.goto(pathToFileURL(join(site.folder, 'b.html')).href);
  const shown = () => page.evaluate(() => [...document.querySelectorAll('main li')]
    .filter((item) => item.offsetParent !== null).map((item) => item.textContent.split(',')[0]));
  const all = await shown();
  await page.fill('input[type="search"]', 'albert');
  assert.deepEqual(await shown(), ['Albert', 'Albert']);
  await page.fill('input[type="search"]', 'bramley');
  assert.deepEqual(await shown(), ['Alice (Ashworth)', 'Ann', 'Robert']);
  await page.fill('input[type="search"]', '');
  assert.deepEqual(await shown(), all);
  await page.close();
});

// A run of the tests, or of the pictures' script, leaves no browser profile behind: neither a
// browser that closes nor one that cannot start (a program that exits at once).
test('the browser leaves no profile folder behind', async () => {
  const parent = mkdtempSync(join(work, 'profiles-'));
  await assert.rejects(launchChromium('/bin/false', parent));
  assert.deepEqual(readdirSync(parent), [], 'after a browser that did not start');
  if (!noBrowser) {
    const opened = await launchChromium(chromiumPath, parent);
    try {
      assert.equal(readdirSync(parent).length, 1, 'the profile while the browser runs');
    } finally {
      await opened.close();
    }
    assert.deepEqual(readdirSync(parent), [], 'after a browser that closed');
  }
});

// The web index is plain text: the PDF writers' module and what it draws with stay unloaded.
test('the web index loads none of the PDF writers\' libraries', () => {
  const folder = join(work, 'sample');
  const trace = join(work, 'loader');
  const result = spawnSync(join(bin, 'torvridx'), ['print', '--labels', 'reference', '--style',
                                                    'html', '--to', 'traced'],
                           { cwd: folder, encoding: 'utf8',
                             env: { ...environment, LD_DEBUG: 'files', LD_DEBUG_OUTPUT: trace } });
  assert.equal(result.status, 0, result.stderr);
  const loaded = readdirSync(work).filter((name) => name.startsWith('loader.'))
    .map((name) => readFileSync(join(work, name), 'utf8')).join('');
  assert.match(loaded, /file=\S*libstdc\+\+/, 'the loader\'s trace names what it loaded');
  const pdfLibraries = /file=(\S*(torvridx-pdf|libcairo|libpango|libharfbuzz|libfreetype|libfontconfig)\S*)/g;
  assert.deepEqual([...loaded.matchAll(pdfLibraries)].map((match) => match[1]), []);
});

test('every page of every index is valid HTML, and the style sheet valid CSS', () => {
  for (const site of sites) {
    for (const file of readdirSync(site.folder).filter((name) => name.endsWith('.html'))) {
      const checked = spawnSync('tidy', ['-errors', '-quiet', join(site.folder, file)],
                                { encoding: 'utf8' });
      assert.ok(checked.error === undefined, `tidy cannot be run: ${checked.error}`);
      // 1 is warnings only; 2 errors.
      assert.ok(checked.status <= 1, `${site.name}/${file}: ${checked.stderr}`);
    }
    const css = readFileSync(join(site.folder, 'index.css'), 'utf8');
    assert.deepEqual(validate(css, 'index.css').map((error) => `${error.line}: ${error.message}`), []);
  }
});
