#pragma once
// The tools' table as the application expects it: every tool name with its
// command index and the request's two codes (the work, the tool in it).
// Shared by the tests of the agent and of the connectors, which use the
// same table.

namespace outils_attendus {

struct LigneOutil {
    const char* nom;
    int index;
    const char* objet;
    const char* ouvrage;
};

inline constexpr LigneOutil kOutils[] = {
    {"Correcteur", 0, "OCor", "null"},
    {"DictionnaireDernierChoisi", 1, "ODic", "null"},
    {"Definitions", 2, "ODic", "TDef"},
    {"Locutions", 3, "ODic", "TLoc"},
    {"Synonymes", 4, "ODic", "TSyn"},
    {"Antonymes", 5, "ODic", "TAnt"},
    {"Cooccurrences", 6, "ODic", "TCom"},
    {"Famille", 7, "ODic", "TFam"},
    {"Analogies", 8, "ODic", "TAlg"},
    {"Citations", 9, "ODic", "TCit"},
    {"Anagrammes", 10, "ODic", "TAgr"},
    {"Conjugaison", 11, "ODic", "TCjg"},
    {"GuideDernierChoisi", 12, "OGui", "null"},
    {"Orthographe", 13, "OGui", "TOrt"},
    {"Lexique", 14, "OGui", "TLex"},
    {"Grammaire", 15, "OGui", "TGrm"},
    {"Syntaxe", 16, "OGui", "TStx"},
    {"Ponctuation", 17, "OGui", "TPon"},
    {"Style", 18, "OGui", "TSty"},
    {"Typographie", 19, "OGui", "TTyp"},
    {"Redaction", 20, "OGui", "TRed"},
    {"PointsDeLangue", 21, "OGui", "TPDL"},
    {"Rectifications", 22, "OGui", "TRct"},
    {"DictionnaireHistorique", 23, "ODic", "THis"},
    {"Illustrations", 24, "ODic", "TIll"},
    {"GuideHistorique", 25, "OGui", "THis"},
    {"Favoris", 26, "OGui", "TFav"},
};

}  // namespace outils_attendus
