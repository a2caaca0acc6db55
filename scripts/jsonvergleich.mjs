// Compares two files of the calculator's JSON lines, byte for byte, with one
// exception: an angle's degrees that have no exact value ("grad": {"exakt":
// null, "wert": …}) come from the arc tangent, which the x87 unit rounds to
// within a bit of its last place and the x87 model of other platforms
// rounds correctly; such a value may differ by one unit in the last place
// of its double. Prints each difference; exit status 1 for any other.
//   node scripts/jsonvergleich.mjs A B
import { readFileSync } from 'node:fs';

const Winkel = /"grad":\{"exakt":null,"wert":(-?[0-9.eE+-]+)\}/g;

function Nachbarn(a, b) {
  const Bits = (x) => new BigInt64Array(new Float64Array([x]).buffer)[0];
  const d = Bits(a) - Bits(b);
  return Math.sign(a) === Math.sign(b) && (d === 1n || d === -1n || d === 0n);
}

const [A, B] = process.argv.slice(2).map((Datei) => readFileSync(Datei, 'utf8').split('\n'));
let Fehler = 0, Geduldet = 0;
for (let i = 0; i < Math.max(A.length, B.length); ++i) {
  if (A[i] === B[i]) continue;
  const Werte = (Zeile) => [...(Zeile ?? '').matchAll(Winkel)].map((m) => Number(m[1]));
  const Ohne = (Zeile) => (Zeile ?? '').replace(Winkel, '"grad":{"exakt":null,"wert":W}');
  const a = Werte(A[i]), b = Werte(B[i]);
  if (Ohne(A[i]) === Ohne(B[i]) && a.length === b.length && a.every((x, k) => Nachbarn(x, b[k]))) {
    ++Geduldet;
    console.log(`Zeile ${i + 1}: Winkel ${a.join(', ')} und ${b.join(', ')}, eine Einheit der letzten Stelle`);
  } else {
    ++Fehler;
    console.log(`Zeile ${i + 1} verschieden:\n< ${A[i]}\n> ${B[i]}`);
  }
}
console.log(`${Geduldet} Winkel auf eine Einheit der letzten Stelle, ${Fehler} andere Unterschiede`);
process.exit(Fehler ? 1 : 0);
