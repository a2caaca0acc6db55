
namespace zentavo::geometry {
#pragma once
// The fixed texts of the results log: the markers of a block and the
// sentences of the evaluators. The writer (geometry/zahltext.h) and the
// command use them; nothing reads them back, since the calculation reports
// its case and verdict as values.

// A block: header line, the case line, the result lines, then the
// separator and a line holding one blank.
inline constexpr char Fallmarke[] = "Erkannter Fall: ";
inline constexpr char Trennlinie[] = "_________________________________________________________________________";
inline constexpr char Blockschluss[] = " ";
static_assert(sizeof Trennlinie == 73 + 1, "the separator is 73 underscores");

// The cases.
inline constexpr char FallZweiPunkte[] = "Zwei Punkte";
inline constexpr char FallPunktGerade[] = "Punkt-Gerade";
inline constexpr char FallPunktEbene[] = "Punkt-Ebene";
inline constexpr char FallZweiGeraden[] = "Zwei Geraden";
inline constexpr char FallGeradeEbene[] = "Gerade - Ebene";
inline constexpr char FallZweiEbenen[] = "Zwei Ebenen";

// The verdicts in words.
inline constexpr char SatzPunktAufGerade[] = "Der Punkt liegt auf der Geraden.";
inline constexpr char SatzPunktInEbene[] = "Der Punkt liegt in der Ebene.";
inline constexpr char SatzGeradenIdentisch[] = "Die Geraden sind identisch.";
inline constexpr char SatzGeradenParallel[] = "Die Geraden sind parallel.";
inline constexpr char SatzGeradenWindschief[] = "Die Geraden sind windschief.";
inline constexpr char SatzGeradeEbeneParallel[] = "Ebene und Gerade sind parallel.";
inline constexpr char SatzGeradeInEbene[] = "Die Gerade liegt in der Ebene.";
inline constexpr char SatzEbenenParallel[] = "Die Ebenen sind parallel.";
inline constexpr char SatzEbenenIdentisch[] = "Die Ebenen sind identisch.";

// The beginnings of the result lines with values.
inline constexpr char MarkeAbstand[] = "Abstand: ";
inline constexpr char MarkeSchnittpunkt[] = "Schnittpunkt: S(";
inline constexpr char MarkeDurchstosspunkt[] = "Durchstoßpunkt: D(";
inline constexpr char MarkeWinkel[] = "Schnittwinkel: ";
inline constexpr char MarkeSchnittgerade[] = "Schnittgeradengleichung: x= (";

}  // namespace zentavo::geometry
