#pragma once
// The names of the application's tools (the corrector, each dictionary and
// each language guide) exchanged between the application and the
// connectors, and the kind and number of the tool that a name designates.

#include <cstdint>

namespace CstApiElvorin {

inline constexpr const char* kModuleCorrecteur = "Correcteur";
inline constexpr const char* kCorrecteurAutomatiqueCourriel = "CorrecteurAutomatiqueCourriel";
inline constexpr const char* kDictionnaireDernierChoisi = "DictionnaireDernierChoisi";
inline constexpr const char* kDictionnaireParDefaut = "DictionnaireParDefaut";
inline constexpr const char* kDictionnaireDefinitions = "Definitions";
inline constexpr const char* kDictionnaireSynonymes = "Synonymes";
inline constexpr const char* kDictionnaireAntonymes = "Antonymes";
inline constexpr const char* kDictionnaireLocutions = "Locutions";
inline constexpr const char* kDictionnaireCooccurrences = "Cooccurrences";
inline constexpr const char* kDictionnaireFamille = "Famille";
inline constexpr const char* kDictionnaireAnalogies = "Analogies";
inline constexpr const char* kDictionnaireCitations = "Citations";
inline constexpr const char* kDictionnaireAnagrammes = "Anagrammes";
inline constexpr const char* kDictionnaireConjugaison = "Conjugaison";
inline constexpr const char* kDictionnaireHistorique = "DictionnaireHistorique";
inline constexpr const char* kDictionnaireIllustrations = "Illustrations";
inline constexpr const char* kGuideDernierChoisi = "GuideDernierChoisi";
inline constexpr const char* kGuideParDefaut = "GuideParDefaut";
inline constexpr const char* kGuideOrthographe = "Orthographe";
inline constexpr const char* kGuideLexique = "Lexique";
inline constexpr const char* kGuideGrammaire = "Grammaire";
inline constexpr const char* kGuideSyntaxe = "Syntaxe";
inline constexpr const char* kGuideStyle = "Style";
inline constexpr const char* kGuidePonctuation = "Ponctuation";
inline constexpr const char* kGuideTypographie = "Typographie";
inline constexpr const char* kGuideRedaction = "Redaction";
inline constexpr const char* kGuidePointsDeLangue = "PointsDeLangue";
inline constexpr const char* kGuideRectifications = "Rectifications";
inline constexpr const char* kGuideHistorique = "GuideHistorique";
inline constexpr const char* kGuideFavoris = "Favoris";

// Kinds of tool.
enum : std::uint8_t {
    kSorteAucune = 0,
    kSorteCorrecteur = 1,
    kSorteDictionnaire = 2,
    kSorteGuide = 3,
};

// The kind of tool a name designates (0 for a null or unknown name), whether
// it is the automatic correction of a mail message, and its dictionary or
// guide number (0 with a dictionary or guide: the one last chosen). Names are
// compared byte for byte.
void DonneInfoModule(const char* nom, std::uint8_t& sorte, std::uint8_t& courrielAuto, std::uint8_t& noDictionnaire,
                     std::uint8_t& noGuide);

}  // namespace CstApiElvorin
