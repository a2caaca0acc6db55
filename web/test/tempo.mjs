// The browser version's speed, through the same driver as the tests:
//  - from navigation to the first result, with a cold cache (a fresh
//    profile): the page, its script and the module loaded, a pair typed
//    and calculated;
//  - one click with the path and the picture shown, the median of many:
//    from the press to the next frame drawn with the log, the path and the
//    picture (the aim), and to the moment they are in the page;
//  - the size of the WebAssembly and the JavaScript, uncompressed.
// Prints the figures and the aims (1.5 s, 30 ms, 3 MB); exit status 1 where
// one is missed.
//   node tempo.mjs          (the built page, ZENTAVO_SEITE_ORDNER, or web/)
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { Starten, Web } from './browser.mjs';

const Paar = ['K: (x1 - 1)^2 + (x2 + 2)^2 + (x3 - 3)^2 = 9', 'g: x = (0|0|0) + r·(1|1|1)'];
const Befunde = [];
const Pruefen = (Name, Wert, Ziel, Einheit) => {
  console.log(`${Name}: ${Wert.toFixed(Einheit === 'MB' ? 2 : 0)} ${Einheit} (Ziel unter ${Ziel} ${Einheit})`);
  if (!(Wert < Ziel)) Befunde.push(Name);
};

const Ersten = [];
for (let Lauf = 0; Lauf < 5; ++Lauf) {
  const Sitzung = await Starten();
  const Seite = await Sitzung.Browser.newPage();
  await Seite.setViewportSize({ width: 1280, height: 800 });
  const Beginn = Date.now();
  await Seite.goto(Sitzung.Url);
  await Seite.fill('#objekt1', Paar[0]);
  await Seite.fill('#objekt2', Paar[1]);
  await Seite.press('#objekt2', 'Enter');
  await Seite.waitForFunction(() => document.getElementById('protokoll').value.includes('_'.repeat(73)));
  Ersten.push(Date.now() - Beginn);
  if (Lauf === 4) {
    // A click: from the press to the log, the path and the picture shown,
    // measured inside the page.
    await Seite.click('#knopf-extras');
    await Seite.click('#menue-extras [data-befehl=loesungsweg]');
    await Seite.waitForSelector('#bildinhalt svg');
    const Klicks = await Seite.evaluate(async (n) => {
      const Gezeigt = [], Gezeichnet = [];
      const Log = document.getElementById('protokoll'), Bild = document.getElementById('bildinhalt');
      const Weg = document.getElementById('wegtext');
      for (let i = 0; i < n; ++i) {
        const Laenge = Log.value.length, AltesBild = Bild.firstChild, AlterWeg = Weg.firstChild;
        const Fertig = () => Log.value.length !== Laenge && Bild.firstChild !== AltesBild && Weg.firstChild !== AlterWeg;
        const Beginn = performance.now();
        document.getElementById('berechnen').click();
        // The click's handler finishes in promise jobs of the same task.
        for (let k = 0; k < 100 && !Fertig(); ++k) await null;
        if (!Fertig()) throw new Error('der Klick zeigt nicht alles in einer Aufgabe');
        Gezeigt.push(performance.now() - Beginn);
        // The frame's callbacks run before it is laid out and drawn; a task
        // queued there runs after it.
        await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
        Gezeichnet.push(performance.now() - Beginn);
        await new Promise((r) => setTimeout(r, 20));
      }
      const Sortiert = (Z) => Z.sort((a, b) => a - b);
      return { Gezeigt: Sortiert(Gezeigt), Gezeichnet: Sortiert(Gezeichnet), Zeilen: Log.value.split('\n').length };
    }, 41);
    Pruefen('Ein Klick mit Lösungsweg und Bild, bis er gezeichnet ist (Median)', Klicks.Gezeichnet[20], 30, 'ms');
    console.log(`  (schnellster ${Klicks.Gezeichnet[0].toFixed(1)} ms, langsamster ${Klicks.Gezeichnet[40].toFixed(1)} ms;` +
                ` bis alles in der Seite steht ${Klicks.Gezeigt[20].toFixed(1)} ms; am Ende ${Klicks.Zeilen} Zeilen im Protokoll)`);
  }
  await Sitzung.Ende();
}
Ersten.sort((a, b) => a - b);
Pruefen('Vom Aufruf bis zum ersten Ergebnis, kalter Zwischenspeicher (Median von 5)', Ersten[2], 1500, 'ms');
const Groesse = ['zentavo.wasm', 'zentavo.js', 'seite.js'].reduce((s, d) => s + statSync(join(Web, d)).size, 0);
Pruefen('WebAssembly und JavaScript', Groesse / 1e6, 3, 'MB');
process.exitCode = Befunde.length ? 1 : 0;
