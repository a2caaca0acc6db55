// Uses the page as a person would, with mouse, keyboard and files, and
// checks what the window does: the log accumulates blocks, files keep their
// bytes and the desktop's naming rule, the inputs and the log survive a
// reload until "Neu", menus follow the keys of a desktop menu, printing has
// the window's date line, and nothing is asked of another host.
//
//   node --test bedienen.test.mjs        (module in web/, served from there)
//   ZENTAVO_SEITE_URL=http://... node --test bedienen.test.mjs
//
// The expected lines are the window's own for the pair shown in its
// screenshot (docs/fenster.png).

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Berechnen, Konsole, Starten } from './browser.mjs';

const Punkt = '(1, 2, 3)';
const Gerade = '(1, 2, 3) + r (3, 4, -5.3)';
const Block = [
  'Punkt (1, 2, 3) *** Gerade (1, 2, 3) + r (3, 4, -5.3)',
  'Erkannter Fall: Punkt-Gerade',
  'Der Punkt liegt auf der Geraden.',
];
const Trennlinie = '_'.repeat(73);

let Sitzung;
let Seite;
let Meldungen;
const Fremde = [];

async function Frisch(Breite = 1280, Hoehe = 800) {
  if (Seite) await Seite.close();
  Seite = await Sitzung.Browser.newPage();
  await Seite.setViewportSize({ width: Breite, height: Hoehe });
  Meldungen = Konsole(Seite);
  const Herkunft = new URL(Sitzung.Url).origin;
  Seite.on('request', (Anfrage) => {
    const Ziel = new URL(Anfrage.url());
    if (!['blob:', 'data:'].includes(Ziel.protocol) && Ziel.origin !== Herkunft) Fremde.push(Anfrage.url());
  });
  await Seite.goto(Sitzung.Url);
  await Seite.evaluate(() => localStorage.clear());
  await Seite.reload();
  await Seite.waitForFunction(() => document.getElementById('infotext').textContent !== '');
}

const Log = () => Seite.$eval('#protokoll', (E) => E.value);

async function Datei(Befehl) {
  await Seite.click('#knopf-datei');
  await Seite.click(`#menue-datei [data-befehl=${Befehl}]`);
}

async function Speichern(Name) {
  await Datei('speichern');
  await Seite.fill('#dateiname', Name);
  const [Herunter] = await Promise.all([Seite.waitForEvent('download'), Seite.press('#dateiname', 'Enter')]);
  return { Name: Herunter.suggestedFilename(), Bytes: readFileSync(await Herunter.path()) };
}

before(async () => {
  Sitzung = await Starten(process.env.ZENTAVO_SEITE_URL);
});

after(async () => {
  await Sitzung.Ende();
});

test('Berechnen und Return hängen Block an Block, mit den Arten und einer Ansage', async () => {
  await Frisch();
  assert.equal(await Seite.isVisible('#protokoll'), false, 'das Protokoll erscheint erst mit dem ersten Ergebnis');
  await Seite.fill('#objekt1', Punkt);
  await Seite.fill('#objekt2', Gerade);
  await Seite.click('#berechnen');
  await Seite.waitForFunction(() => document.getElementById('protokoll').value !== '');
  await Berechnen(Seite, Punkt, Gerade);
  const Zeilen = (await Log()).split('\n');
  assert.deepEqual(Zeilen.slice(0, 4), [...Block, Trennlinie]);
  assert.deepEqual(Zeilen.slice(5, 9), [...Block, Trennlinie]);
  assert.equal(await Seite.textContent('#art1'), 'Punkt');
  assert.equal(await Seite.textContent('#art2'), 'Gerade');
  assert.equal(await Seite.textContent('#fehler'), '');
  assert.match(await Seite.$eval('#protokoll', (E) => getComputedStyle(E).fontWeight), /^(700|bold)$/);
  await Seite.waitForFunction(() => document.getElementById('ansage').textContent !== '');
  const Ansage = await Seite.textContent('#ansage');
  assert.ok(Ansage.includes('Der Punkt liegt auf der Geraden.'), Ansage);
  assert.ok(!Ansage.includes('___'), 'die Trennlinie wird nicht vorgelesen');
});

test('ein nicht verstandener Text zeigt die rote Zeile und schreibt nichts', async () => {
  await Frisch();
  await Berechnen(Seite, Punkt, Gerade);
  const Vorher = await Log();
  await Seite.fill('#objekt1', '(1|2|');
  await Seite.press('#objekt1', 'Enter');
  await Seite.waitForFunction(() => document.getElementById('fehler').textContent !== '');
  assert.equal(await Log(), Vorher);
  assert.equal(await Seite.$eval('#art1', (E) => getComputedStyle(E).visibility), 'hidden');
  assert.equal(await Seite.$eval('#fehler', (E) => getComputedStyle(E).color), 'rgb(208, 0, 0)');
});

test('Lösungsweg ins Protokoll: aus beim Start, abhakbar, der Weg vor der Trennlinie', async () => {
  await Frisch();
  assert.equal(await Seite.getAttribute('#wegprotokoll', 'aria-checked'), 'false');
  await Seite.click('#knopf-extras');
  await Seite.click('#wegprotokoll');
  assert.equal(await Seite.getAttribute('#wegprotokoll', 'aria-checked'), 'true');
  await Berechnen(Seite, Punkt, Gerade);
  const Zeilen = (await Log()).split('\n');
  const Weg = Zeilen.indexOf('Lösungsweg:');
  assert.ok(Weg >= Block.length, Zeilen.join('\n'));
  assert.ok(Zeilen.indexOf(Trennlinie) > Weg);
});

test('Menüs mit der Tastatur: Pfeile, Escape, Nachbarmenü, Enter führt aus', async () => {
  await Frisch();
  await Seite.focus('#knopf-datei');
  await Seite.keyboard.press('ArrowDown');
  assert.equal(await Seite.getAttribute('#knopf-datei', 'aria-expanded'), 'true');
  assert.equal(await Seite.evaluate(() => document.activeElement.textContent), 'Neu');
  await Seite.keyboard.press('ArrowDown');
  assert.equal(await Seite.evaluate(() => document.activeElement.textContent), 'Öffnen…');
  await Seite.keyboard.press('End');
  assert.equal(await Seite.evaluate(() => document.activeElement.textContent), 'Drucken');
  await Seite.keyboard.press('ArrowDown');
  assert.equal(await Seite.evaluate(() => document.activeElement.textContent), 'Neu');
  await Seite.keyboard.press('ArrowRight');
  assert.equal(await Seite.getAttribute('#knopf-datei', 'aria-expanded'), 'false');
  assert.equal(await Seite.getAttribute('#knopf-extras', 'aria-expanded'), 'true');
  assert.equal(await Seite.evaluate(() => document.activeElement.textContent), 'Schulschreibweise…');
  await Seite.keyboard.press('Enter');
  assert.ok(await Seite.$eval('#dialog-schulschreibweise', (D) => D.open));
  assert.ok((await Seite.textContent('#schultext')).startsWith('Eingaben in Schulschreibweise'));
  await Seite.keyboard.press('Escape');
  assert.equal(await Seite.evaluate(() => document.activeElement.id), 'knopf-extras');
  await Seite.keyboard.press('Enter');
  await Seite.keyboard.press('Escape');
  assert.equal(await Seite.getAttribute('#knopf-extras', 'aria-expanded'), 'false');
  assert.equal(await Seite.evaluate(() => document.activeElement.id), 'knopf-extras');
});

test('Info zeigt den Infotext und schließt mit einem Klick darauf', async () => {
  await Frisch();
  await Seite.click('.menueleiste > [data-befehl=info]');
  assert.ok(await Seite.$eval('#dialog-info', (D) => D.open));
  assert.ok((await Seite.textContent('#infotext')).includes('Mögliche Objekte sind:'));
  await Seite.click('#infotext');
  assert.equal(await Seite.$eval('#dialog-info', (D) => D.open), false);
});

test('Speichern unter: .ZTV nur ohne Punkt im Namen, CR LF, Abbrechen meldet wie das Fenster', async () => {
  await Frisch();
  await Berechnen(Seite, Punkt, Gerade);
  const Erste = await Speichern('Protokoll.ZTV');
  assert.equal(Erste.Name, 'Protokoll.ZTV');
  const Erwartet = [...Block, Trennlinie, ' '].map((Zeile) => Zeile + '\r\n').join('');
  assert.equal(Erste.Bytes.toString('latin1'), Erwartet);
  assert.equal((await Speichern('Heft')).Name, 'Heft.ZTV');
  assert.equal((await Speichern('heft.txt')).Name, 'heft.txt');
  await Datei('speichern');
  await Seite.keyboard.press('Escape');
  await Seite.waitForFunction(() => document.getElementById('dialog-nachricht').open);
  assert.equal(await Seite.textContent('#nachricht-text'), 'Speichern nicht möglich!');
  await Seite.keyboard.press('Enter');
});

test('Öffnen ersetzt das Protokoll; ohne Schlussumbruch geht die nächste Zeile dahinter', async () => {
  await Frisch();
  const [Wahl] = await Promise.all([Seite.waitForEvent('filechooser'), Datei('oeffnen')]);
  await Wahl.setFiles({ name: 'ALT.ZTV', mimeType: 'application/octet-stream',
                        buffer: Buffer.from('Zeile 1\r\nGr\xfc\xdfe', 'latin1') });
  await Seite.waitForFunction(() => document.getElementById('protokoll').value !== '');
  assert.equal(await Log(), 'Zeile 1\nGrüße');
  assert.equal(await Seite.isVisible('#protokoll'), true);
  await Berechnen(Seite, Punkt, Gerade);
  assert.ok((await Log()).startsWith('Zeile 1\nGrüße\n' + Block[0] + '\n'));
  const Gespeichert = await Speichern('ALT.ZTV');
  assert.ok(Gespeichert.Bytes.toString('latin1').startsWith('Zeile 1\r\nGr\xfc\xdfe\r\n' + Block[0]));
});

test('Eingaben und Protokoll überstehen ein Neuladen, bis Neu', async () => {
  await Frisch();
  await Berechnen(Seite, Punkt, Gerade);
  await Seite.fill('#objekt1', 'noch getippt');
  await Seite.type('#protokoll', ' eigene Notiz');
  const Vorher = await Log();
  await Seite.reload();
  assert.equal(await Seite.inputValue('#objekt1'), 'noch getippt');
  assert.equal(await Seite.inputValue('#objekt2'), Gerade);
  assert.equal(await Log(), Vorher);
  assert.equal(await Seite.isVisible('#protokoll'), true);
  await Datei('neu');
  assert.equal(await Seite.inputValue('#objekt1'), '');
  assert.equal(await Log(), '');
  await Seite.reload();
  assert.equal(await Seite.inputValue('#objekt2'), '');
  assert.equal(await Log(), '');
  assert.equal(await Seite.isVisible('#protokoll'), false);
});

test('Drucken: die Datumszeile und jede Zeile um 20 Leerzeichen eingerückt', async () => {
  await Frisch();
  await Berechnen(Seite, Punkt, Gerade);
  await Seite.evaluate(() => {
    window.print = () => { window.gedruckt = document.getElementById('druck').textContent; };
  });
  await Datei('drucken');
  await Seite.waitForFunction(() => window.gedruckt !== undefined);
  const Zeilen = (await Seite.evaluate(() => window.gedruckt)).split('\n');
  const Einzug = ' '.repeat(20);
  const Datum = await Seite.evaluate(() => new Date().toLocaleDateString(undefined, { dateStyle: 'short' }));
  assert.equal(Zeilen[0], `${Einzug}Zentavo: Eingaben und Ausgaben vom ${Datum}`);
  assert.equal(Zeilen[1], '');
  assert.deepEqual(Zeilen.slice(2, 5), Block.map((Zeile) => Einzug + Zeile));
  await Seite.emulateMedia({ media: 'print' });
  assert.equal(await Seite.isVisible('.fenster'), false);
  await Seite.emulateMedia({ media: 'screen' });
});

test('das Bild dreht beim Ziehen, zoomt mit dem Rad und kehrt zum Schrägbild zurück', async () => {
  await Frisch();
  await Berechnen(Seite, Punkt, Gerade);
  // The picture's drawing as text: a new view draws it anew.
  const Quelle = () => Seite.$eval('#bildinhalt', (E) => E.innerHTML);
  await Seite.waitForSelector('#bildinhalt svg');
  const Neu = async (Alt) => {
    await Seite.waitForFunction((A) => document.getElementById('bildinhalt').innerHTML !== A, Alt);
    return Quelle();
  };
  const Beschreibung = () => Seite.getAttribute('#bild', 'aria-label');
  let Alt = await Quelle();
  const Feld = await Seite.$('#bild');
  const Rahmen = await Feld.boundingBox();
  await Seite.mouse.move(Rahmen.x + Rahmen.width / 2, Rahmen.y + Rahmen.height / 2);
  await Seite.mouse.down();
  await Seite.mouse.move(Rahmen.x + Rahmen.width / 2 + 60, Rahmen.y + Rahmen.height / 2 + 20, { steps: 4 });
  await Seite.mouse.up();
  Alt = await Neu(Alt);
  assert.match(await Beschreibung(), /^Gedrehte Ansicht der Objekte\. Ziehen/);
  await Seite.mouse.wheel(0, -300);
  Alt = await Neu(Alt);
  await Seite.click('#schraegbild');
  await Neu(Alt);
  assert.match(await Beschreibung(), /^Schrägbild der Objekte\. Ziehen/);
  await Seite.focus('#bild');
  Alt = await Quelle();
  await Seite.keyboard.press('ArrowLeft');
  await Neu(Alt);
});

test('auf dem Telefon: Reiter mit Pfeiltasten, Lösungsweg… wählt den Weg', async () => {
  await Frisch(360, 740);
  assert.equal(await Seite.isVisible('#weg'), false);
  await Berechnen(Seite, Punkt, Gerade);
  await Seite.focus('#reiter-rechnen');
  await Seite.keyboard.press('ArrowRight');
  assert.equal(await Seite.getAttribute('#reiter-weg', 'aria-selected'), 'true');
  assert.equal(await Seite.isVisible('#rechnen'), false);
  await Seite.waitForFunction(() => document.getElementById('wegtext').textContent.includes('Gegeben'));
  await Seite.keyboard.press('ArrowLeft');
  assert.equal(await Seite.isVisible('#rechnen'), true);
  await Seite.click('#knopf-extras');
  await Seite.click('[data-befehl=loesungsweg]');
  assert.equal(await Seite.isVisible('#weg'), true);
  assert.equal(await Seite.getAttribute('#weg', 'role'), 'tabpanel');
});

test('keine Anfrage an einen anderen Host, keine Meldung auf der Konsole', async () => {
  await Frisch();
  await Berechnen(Seite, Punkt, Gerade);
  assert.deepEqual(Fremde, []);
  assert.deepEqual(Meldungen, []);
});

test('nach dem ersten Besuch geht die Seite ohne Netz, das Modul eingeschlossen', async () => {
  const Offline = await Starten(process.env.ZENTAVO_SEITE_URL, { Dienste: true });
  try {
    const Neu = await Offline.Browser.newPage();
    await Neu.goto(Offline.Url);
    await Neu.evaluate(() => navigator.serviceWorker.ready);
    await Neu.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // Only the service worker's cache may answer, not the browser's own.
    await (await Offline.Browser.newCDPSession(Neu)).send('Network.clearBrowserCache');
    await Offline.Browser.setOffline(true);
    await Neu.reload();
    await Neu.waitForFunction(() => document.getElementById('infotext').textContent !== '');
    assert.equal(await Neu.isVisible('#berechnen'), true);
  } finally {
    await Offline.Ende();
  }
});

// The desktop's calculator, for the lines the page must write byte for byte.
const Rechner = process.env.ZENTAVO_RECHNER ||
  new URL('../../build-test/zentavo-rechner', import.meta.url).pathname;
const Paare = [
  ['(1, 2, 3)', '(1, 0, 0) + r (1, 2, 3)'],
  ['g: x = (1|0|2) + r·(1|1|0)', 'E: 2x1 - x2 + 2x3 = 6'],
  ['(0.1, 0.2, 0.3) + s (1, 0, 1) + t (0, 1, 1)', '(1, 2, 2) x - 3'],
  ['K: (x1 - 1)^2 + (x2 + 2)^2 + (x3 - 3)^2 = 9', 'E: x3 = 4'],
  ['Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)', ''],
  ['(1e400, 0, 0)', '(1, 2, 3)'],
];

function RechnerZeilen(Paare) {
  const Eingabe = Paare.map(([a, b]) => `${a}\n${b}\n`).join('');
  const Ausgabe = execFileSync(Rechner, ['-'], { input: Eingabe, encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore'] });
  return Ausgabe;
}

function RechnerZeilenOhneFehler(Paare) {
  try {
    return RechnerZeilen(Paare);
  } catch (Fehler) {
    return Fehler.stdout;  // a pair with a fault ends with exit status 1
  }
}

test('jeder Block ist Byte für Byte der des Rechners auf dem Desktop', async () => {
  await Frisch();
  for (const [a, b] of Paare) {
    await Seite.fill('#objekt1', a);
    await Seite.fill('#objekt2', b);
    await Seite.click('#berechnen');
    if (await Seite.isVisible('#dialog-nachricht')) await Seite.keyboard.press('Enter');
  }
  await Seite.waitForFunction((n) => (document.getElementById('protokoll').value.match(/_{73}/g) || []).length >= n,
                              Paare.length - 1);
  assert.equal(await Log(), RechnerZeilenOhneFehler(Paare));
});

test('mit Lösungsweg und Bild: der Weg im Lehrbuchsatz und das Schrägbild', async () => {
  await Frisch(1280, 800);
  await Berechnen(Seite, 'K: (x1 - 1)^2 + (x2 + 2)^2 + (x3 - 3)^2 = 9', 'E: x3 = 4');
  await Seite.click('#knopf-extras');
  await Seite.click('#menue-extras [data-befehl=loesungsweg]');
  await Seite.waitForFunction(() => document.getElementById('wegtext').textContent.includes('Antwort'));
  const Weg = await Seite.textContent('#wegtext');
  assert.match(Weg, /Gegeben/);
  assert.match(Weg, /Antwort/);
  // The picture fills its box, draws lines and labels, and carries
  // nothing that could run or fetch.
  await Seite.waitForSelector('#bildinhalt svg');
  const Bild = await Seite.$eval('#bildinhalt svg', (E) => ({
    Breite: E.getBoundingClientRect().width, Hoehe: E.getBoundingClientRect().height,
    Linien: E.querySelectorAll('line, polyline, path').length, Texte: E.querySelectorAll('text').length,
    Aktiv: [...E.querySelectorAll('*'), E].some((K) => [...K.attributes].some((A) => /^on|href$/i.test(A.name))),
  }));
  assert.ok(Bild.Breite > 100 && Bild.Hoehe > 100, JSON.stringify(Bild));
  assert.ok(Bild.Linien > 10 && Bild.Texte > 3, JSON.stringify(Bild));
  assert.equal(Bild.Aktiv, false);
  assert.deepEqual(Meldungen, []);
});

// The SVG's drawing elements, by name.
const Zeichnung = () => Seite.$eval('#bildinhalt svg', (E) => {
  const Anzahl = {};
  for (const K of E.querySelectorAll('*')) Anzahl[K.localName] = (Anzahl[K.localName] || 0) + 1;
  return Anzahl;
});

async function BildSpeichern(Name, { Massstab = false, Dpi = '96' } = {}) {
  await Seite.click('#bildspeichern');
  await Seite.fill('#bildname', Name);
  await Seite.setChecked('#massstab', Massstab);
  await Seite.selectOption('#dpi', Dpi);
  const [Herunter] = await Promise.all([Seite.waitForEvent('download'), Seite.press('#bildname', 'Enter')]);
  return { Name: Herunter.suggestedFilename(), Bytes: readFileSync(await Herunter.path()) };
}

test('das Bild mit Koordinatenwegen und Kästchen, gespeichert und kopiert wie im Fenster', async () => {
  await Frisch();
  await Seite.click('#knopf-extras');
  await Seite.click('#menue-extras [data-befehl=loesungsweg]');
  const Paar = ['P(4|2|3)', 'E: x3 = 1'];
  await Berechnen(Seite, ...Paar);
  await Seite.waitForSelector('#bildinhalt svg');
  assert.equal(await Seite.isChecked('#koordinatenwege'), false);
  assert.equal(await Seite.isChecked('#kaestchen'), false);
  const Ohne = await Zeichnung();
  // P's path from O: 4 along x1, 2 along x2, 3 along x3, three more lines.
  await Seite.check('#koordinatenwege');
  await Seite.waitForFunction((n) => document.querySelectorAll('#bildinhalt line').length > n, Ohne.line || 0);
  assert.ok((await Zeichnung()).line >= (Ohne.line || 0) + 3);
  await Seite.uncheck('#koordinatenwege');
  await Seite.waitForFunction((n) => document.querySelectorAll('#bildinhalt line').length === n, Ohne.line || 0);
  await Seite.check('#kaestchen');
  await Seite.waitForFunction((n) => document.querySelectorAll('#bildinhalt *').length > n + 10,
                              Object.values(Ohne).reduce((a, b) => a + b));

  // As SVG at 1 LE = 1 cm: the size the desktop's calculator gives the same
  // picture (its SVG states it in millimetres of a 96-dpi screen).
  const Svg = await BildSpeichern('Aufgabe 3', { Massstab: true });
  assert.equal(Svg.Name, 'Aufgabe 3.svg');
  const Text = Svg.Bytes.toString('utf8');
  const Groesse = (Muster) => Text.match(Muster).slice(1).map(Number);
  const [Breite, Hoehe] = Groesse(/<svg[^>]* width="([\d.]+)" height="([\d.]+)"/);
  const Desktop = join(mkdtempSync(join(tmpdir(), 'zentavo-bild-')), 'bild.svg');
  execFileSync(Rechner, ['--bild', Desktop, '--massstab', ...Paar], { stdio: 'ignore' });
  const [Mm1, Mm2] = readFileSync(Desktop, 'utf8').match(/<svg[^>]* width="([\d.]+)mm" height="([\d.]+)mm"/).slice(1);
  assert.deepEqual([Breite, Hoehe], [Math.round(Mm1 * 96 / 25.4), Math.round(Mm2 * 96 / 25.4)]);

  // As PNG at 300 dpi: 300/96 times the pixels, and 300 dpi (11811 dots
  // per metre) in its pHYs chunk, whose checksum zlib confirms.
  const Png = await BildSpeichern('Aufgabe 3.png', { Massstab: true, Dpi: '300' });
  const B = Png.Bytes;
  assert.deepEqual([...B.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.deepEqual([B.readUInt32BE(16), B.readUInt32BE(20)], [Math.round(Breite * 300 / 96), Math.round(Hoehe * 300 / 96)]);
  const Phys = B.indexOf('pHYs');
  assert.ok(Phys > 0);
  assert.deepEqual([B.readUInt32BE(Phys + 4), B.readUInt32BE(Phys + 8), B[Phys + 12]], [11811, 11811, 1]);
  const Pruefsumme = execFileSync('python3', ['-c', 'import sys, zlib; print(zlib.crc32(bytes.fromhex(sys.argv[1])))',
                                              B.subarray(Phys, Phys + 13).toString('hex')], { encoding: 'utf8' });
  assert.equal(B.readUInt32BE(Phys + 13), Number(Pruefsumme));

  // Too large for a page at 1 LE = 1 cm: the window's message, no file.
  await Berechnen(Seite, '(400, 0, 0)', '(0, 0, 0)');
  await Seite.click('#bildspeichern');
  await Seite.setChecked('#massstab', true);
  await Seite.press('#bildname', 'Enter');
  await Seite.waitForSelector('#dialog-nachricht[open]');
  assert.match(await Seite.textContent('#nachricht-text'), /^Bei 1 LE = 1 cm wäre das Bild \d+ cm groß; ohne Maßstab passt es sich ein\.$/);
  await Seite.keyboard.press('Enter');

  // Copied as an image.
  await Sitzung.Browser.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(Sitzung.Url).origin });
  await Seite.click('#bildkopieren');
  await Seite.waitForFunction(() => document.getElementById('ansage').textContent === 'Bild kopiert');
  const Arten = await Seite.evaluate(async () => (await navigator.clipboard.read()).flatMap((Teil) => Teil.types));
  assert.deepEqual(Arten, ['image/png']);

  // A browser that cannot draw that many pixels (an iPad's canvas ends at
  // about 16.7 million): the window's message, no file.
  await Seite.evaluate(() => { HTMLCanvasElement.prototype.toBlob = function (Fertig) { Fertig(null); }; });
  await Seite.click('#bildspeichern');
  await Seite.fill('#bildname', 'gross.png');
  await Seite.setChecked('#massstab', false);
  await Seite.press('#bildname', 'Enter');
  await Seite.waitForSelector('#dialog-nachricht[open]');
  assert.equal(await Seite.textContent('#nachricht-text'), 'Das Bild hätte bei dieser Auflösung zu viele Bildpunkte.');
  await Seite.keyboard.press('Enter');
  assert.deepEqual(Meldungen, []);
});

test('als eine Datei von der Platte geöffnet rechnet die Seite ebenso', async () => {
  const Datei = process.env.ZENTAVO_EINZELDATEI ||
    new URL('../../build-web/zentavo.html', import.meta.url).pathname;
  const Seite1 = await Sitzung.Browser.newPage();
  const Meldungen1 = Konsole(Seite1);
  await Seite1.goto(pathToFileURL(Datei).href);
  await Seite1.waitForFunction(() => document.getElementById('infotext').textContent !== '');
  await Berechnen(Seite1, ...Paare[1]);
  assert.equal(await Seite1.$eval('#protokoll', (E) => E.value), RechnerZeilen([Paare[1]]));
  assert.deepEqual(Meldungen1, []);
  await Seite1.close();
});
