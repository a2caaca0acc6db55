// Takes the README's picture of the page (docs/seite.png) from the running
// page in Debian's chromium: two pairs calculated, the path and the picture
// beside the log.
//   node foto.mjs [DATEI]      (the built page, ZENTAVO_SEITE_ORDNER, or web/)
import { Berechnen, Starten } from './browser.mjs';

const Datei = process.argv[2] || new URL('../../docs/seite.png', import.meta.url).pathname;
const Sitzung = await Starten();
const Seite = await Sitzung.Browser.newPage();
await Seite.setViewportSize({ width: 1280, height: 800 });
await Seite.goto(Sitzung.Url);
await Seite.waitForFunction(() => document.getElementById('infotext').textContent !== '');
await Berechnen(Seite, '(1, 2, 3)', '(1, 2, 2) x - 3');
await Berechnen(Seite, 'K: (x1 - 1)^2 + (x2 + 2)^2 + (x3 - 3)^2 = 9', 'E: x3 = 4');
await Seite.click('#knopf-extras');
await Seite.click('#menue-extras [data-befehl=loesungsweg]');
await Seite.waitForSelector('#bildinhalt svg');
await Seite.mouse.move(1, 1);
await Seite.screenshot({ path: Datei });
await Sitzung.Ende();
console.log(Datei);
