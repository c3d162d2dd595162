#include "dictionaries/articles/LectureAnnexesMot.h"

#include <cstring>

#include "base/text/TamponMemoire.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/IterAlertes.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/LstAlertes.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/typAlerte.h"
#include "engine/words/Analex.h"
#include "engine/words/CodesFormesVerbe.h"
#include "engine/words/Mot.h"

namespace {

// The readings' text buffers (those without a stated capacity expect this one).
constexpr int kTailleTampon = Mot::kTailleTamponTexte;
// Room for every guide entry a reading can give: the entry table's 957
// numbers and the no-entry number.
constexpr int32_t kMaxEntreesGuide = 1024;

// The note writers' presentation inside an article.
constexpr uint8_t kModeArticle = 3;

// What the note writers put into the buffer.
std::string Ecrit(bdx::TamponMemoire& tampon)
{
    const long n = tampon.DonneTaille();
    if (n <= 0) return {};
    return std::string(reinterpret_cast<const char*>(tampon.DonneDonnees()), static_cast<std::size_t>(n));
}

std::string Octets(const char* texte)
{
    return texte != nullptr ? std::string(texte) : std::string();
}

}  // namespace

uint16_t LectureAnnexesMot::DonneCategorie() const
{
    return monMot->DonneCategorie();
}

bool LectureAnnexesMot::ATrait(uint16_t code) const
{
    return monMot->ATrait(code);
}

int32_t LectureAnnexesMot::DonneNoLexie() const
{
    return monMot->DonneNoLexie();
}

std::string LectureAnnexesMot::DonneFormeLexie() const
{
    return Octets(monMot->DonneFormeLexie());
}

bool LectureAnnexesMot::EstDuDicoPerso() const
{
    // The analysers hold no reading of the personal dictionary yet.
    return false;
}

bool LectureAnnexesMot::SansFormesFlechies() const
{
    return monMot->DonneLexieLecture() == nullptr;
}

bool LectureAnnexesMot::AFlexionNominale() const
{
    Lexie* lexie = monMot->DonneLexieLecture();
    if (lexie == nullptr || monMot->EstVerbeConjugable()) return false;
    for (int genre = 1; genre <= 2; ++genre)
        for (int nombre = 1; nombre <= 2; ++nombre) {
            char forme[kTailleTampon];
            int longueur = 0;
            lexie->DonneFormeFlechie(1, genre, nombre, 0, 0, forme, sizeof forme, longueur);
            if (longueur > 0) return true;
        }
    return false;
}

bool LectureAnnexesMot::EstVerbeConjugable() const
{
    return monMot->EstVerbeConjugable();
}

int LectureAnnexesMot::DonneOptionAffichage() const
{
    // The readings keep no display option of their own yet.
    return 0;
}

std::string LectureAnnexesMot::Flechis(int genre, int nombre, int option, uint16_t* code)
{
    if (code != nullptr) *code = 149;  // the lexeme reports no usage mark of a form
    Lexie* lexie = monMot->DonneLexieLecture();
    if (lexie == nullptr) return {};
    char forme[kTailleTampon];
    int longueur = 0;
    lexie->DonneFormeFlechie(1, genre, nombre, 0, option, forme, sizeof forme, longueur);
    if (longueur <= 0 || longueur >= static_cast<int>(sizeof forme)) return {};
    return std::string(forme, static_cast<std::size_t>(longueur));
}

std::string LectureAnnexesMot::Conjugue(int code, int option)
{
    const MorphoVerbe m = DecomposeNoFormeConjuguee(code);
    char forme[kTailleTampon] = {};
    int32_t longueur = 0;
    const char* r = monMot->DonneFormeConjuguee(forme, &longueur, m.modes, m.temps, m.personnes, m.genre, m.nombre, 0,
                                                static_cast<uint16_t>(option));
    if (r == nullptr || longueur <= 0 || longueur >= static_cast<int32_t>(sizeof forme)) return {};
    return std::string(r, static_cast<std::size_t>(longueur));
}

UniChaine LectureAnnexesMot::DonneFormeAffichee(int option, int /*genre*/)
{
    char forme[kTailleTampon] = {};
    const char* r = monMot->DonneFormeCanonique(static_cast<uint16_t>(option), forme);
    return r != nullptr ? UniChaine(r, UniChaine::kCodageMacRoman) : UniChaine();
}

std::string LectureAnnexesMot::DonneTexteTrait(uint16_t code, int mode)
{
    char tampon[kTailleTampon] = {};
    return Octets(monMot->DonneTexteTrait(code, tampon, sizeof tampon, static_cast<uint8_t>(mode)));
}

// The three notes blocks of the article share out the diagnostics' note
// writers so that each note is written once:
// - the entry: what is said of the entry as a whole, the usage notes
//   (elided forms, variants, rectified spelling, male and female
//   equivalents, registers, homophones, confusions, elision, capitals, the
//   remarks of the traits; a verb reading gives its verb notes, type and
//   constructions first) in the presentation of an article (mode 3), then
//   the sense notes (the improprieties and false friends bound to a sense,
//   the warnings). When the entry's definitions hold a notes part of their
//   own (the code indicator), that part says the registers and the verb's
//   type header: the usage notes leave them out (the writers' first flag);
// - the inflection: the rare number or gender, the Quebec gender and the
//   grammatical remarks, which the usage notes never write;
// - the forms to avoid: the error notes (erroneous form, impropriety,
//   anglicism or calque, the word that has no plural, the wrong written
//   form), in the article's mode. They are the lexeme's own marks, so the
//   code indicator leaves them whole.
// Each writes into a fresh memory buffer; the text keeps its style escapes
// (the converter makes it HTML). Nothing without the diagnostics installed
// or when the reading has no such note.

std::string LectureAnnexesMot::EcrisNotesEntree(bool indicateurCode)
{
    bdx::TamponMemoire tampon(256);
    monMot->DonneNotesDUsage(&tampon, indicateurCode, kModeArticle, 0, 0);
    monMot->DonneNotesDeSens(&tampon, 0, kModeArticle, 0, 0);
    return Ecrit(tampon);
}

std::string LectureAnnexesMot::EcrisNotesFlexion()
{
    bdx::TamponMemoire tampon(256);
    monMot->DonneNotesGenreNombre(&tampon);
    return Ecrit(tampon);
}

std::string LectureAnnexesMot::EcrisNotesProscrites(bool /*indicateurCode*/)
{
    bdx::TamponMemoire tampon(256);
    monMot->DonneNotesDErreur(&tampon, kModeArticle);
    return Ecrit(tampon);
}

std::vector<std::pair<uint16_t, int32_t>> LectureAnnexesMot::DonneAbreviations()
{
    return {};
}

std::optional<LectureAnnexes::LectureLiee> LectureAnnexesMot::DonneMotLie(int32_t numero, int option)
{
    // The lexicon's text of entry `numero`, read as the lexeme of that
    // number (criterion 1) in the analyser's form pool.
    Analex* analex = DonneAnalex();
    if (analex == nullptr || numero <= 0) return std::nullopt;
    int longueur = 0;
    const char* texte = analex->DonneDefinition(numero, &longueur);
    if (texte == nullptr || longueur <= 0 || longueur >= kTailleTampon) return std::nullopt;
    // A copy: the entry's text lives in a buffer the lookup may reuse.
    const std::string entree(texte, static_cast<std::size_t>(longueur));
    Analex::ArgumentDonneMot argument;
    argument.noLexie = numero;
    argument.aNoLexie = true;
    Mot* lue = analex->DonneMot(entree.c_str(), longueur, 1, &argument, 3, nullptr);
    if (lue == nullptr || lue->DonneNoLexie() != numero) return std::nullopt;
    char forme[kTailleTampon] = {};
    const char* f = lue->DonneFormeCanonique(static_cast<uint16_t>(option), forme);
    LectureLiee liee;
    liee.forme = f != nullptr ? UniChaine(f, UniChaine::kCodageMacRoman) : UniChaine();
    liee.symbole = lue->ATrait(1302) || lue->ATraitSemantique(1703);
    return liee;
}

std::optional<LectureAnnexes::LectureVoir> LectureAnnexesMot::DonneLectureVoir()
{
    Analex* analex = DonneAnalex();
    const char* ecrite = monMot->DonneForme();
    const int longueur = ecrite != nullptr ? static_cast<int>(std::strlen(ecrite)) : 0;
    if (analex == nullptr || longueur <= 0 || longueur >= kTailleTampon) return std::nullopt;
    const std::string forme(ecrite, static_cast<std::size_t>(longueur));
    for (const uint16_t categorie : {uint16_t{205}, uint16_t{151}}) {
        Analex::ArgumentDonneMot argument;
        argument.categorie = categorie;
        Mot* lue = analex->DonneMot(forme.c_str(), longueur, 5, &argument, 3, nullptr);
        if (lue == nullptr || lue->DonneNoLexie() <= 0 || lue->DonneNoLexie() == monMot->DonneNoLexie()) continue;
        char tampon[kTailleTampon] = {};
        const char* affichee = lue->DonneFormeCanonique(0, tampon);
        return LectureVoir{lue->DonneNoLexie(),
                           affichee != nullptr ? UniChaine(affichee, UniChaine::kCodageMacRoman) : UniChaine()};
    }
    return std::nullopt;
}

std::vector<int32_t> LectureAnnexesMot::DonneValeursConditions(uint16_t /*trait*/)
{
    return {};
}

std::vector<int> LectureAnnexesMot::DonneReglesGuides(uint8_t sorteVerbe, bool drapeau)
{
    // Mode 2 is the dictionaries': a verb reading gives the entries of its
    // construction by the caller's kind and flag rather than by a sentence.
    constexpr uint8_t kModeDictionnaires = 2;
    uint16_t entrees[kMaxEntreesGuide];
    const int32_t n = monMot->DonneEntreesGuide(entrees, kMaxEntreesGuide, kModeDictionnaires, sorteVerbe, drapeau);
    if (n <= 0) return {};
    return std::vector<int>(entrees, entrees + n);
}

std::optional<UniChaine> LectureAnnexesMot::DonneArticleGuide(int regle)
{
    ServicesGuides* guides = DonneServicesGuides();
    if (guides == nullptr || !guides->AArticlePourRegle(regle)) return std::nullopt;
    const std::string titre = guides->DonneTitreArticlePourRegle(regle);
    return UniChaine(titre.c_str(), UniChaine::kCodageUTF8);
}

int LectureAnnexesMot::DonneIndiceFrequence()
{
    // The lexeme's class, as the query interface ranks its words.
    if (monMot->DonneLexieLecture() == nullptr) return -1;
    return monMot->DonneClasseLexie(false);
}

Analex* LectureAnnexesMot::DonneAnalex()
{
    return dynamic_cast<Analex*>(monMot->DonneAnalex());
}

int32_t LectureAnnexesMot::DonneNoLexieHistorique()
{
    char tampon[kTailleTampon] = {};
    return monMot->DonneNoLexieDeTrait45(tampon, sizeof tampon);
}

CoocDico* LectureAnnexesMot::DonneCoocDico()
{
    Lexie* lexie = monMot->DonneLexieLecture();
    if (lexie == nullptr) return nullptr;
    CoocDico* dico = lexie->DonneCoocDico();
    if (dico != nullptr) return dico;
    lexie->PrepareCooccurrences();
    return lexie->DonneCoocDico();
}

std::pair<const uint8_t*, std::size_t> LectureAnnexesMot::DonneZoneConditions()
{
    const TablesCooc& tables = DonneTablesCooc();
    return {tables.DonneTable(TablesCooc::kConditions), tables.DonneTaille(TablesCooc::kConditions)};
}

uint32_t LectureAnnexesMot::DonneValeurTrait(uint16_t /*code*/)
{
    // The readings give a trait's 16-bit value only, not the offset of its
    // records in the condition area.
    return 0;
}

CoocDico* LectureAnnexesMot::CreeCoocDicoRelation(uint32_t /*decalage*/, uint16_t /*sorte*/, uint16_t /*trait*/,
                                                  uint32_t /*valeur*/)
{
    return nullptr;
}

std::vector<LectureAnnexes::Alerte> LectureAnnexesMot::DonneAlertes(CoocDico* dico, uint32_t liste, uint8_t sorte)
{
    std::vector<Alerte> alertes;
    if (dico == nullptr || liste == 0 || (sorte != 2 && sorte != 3)) return alertes;
    // The alerts as the lists give them; their explanations (the lexicon's
    // second trie level at each alert's text) are not read yet, so each
    // comes with an empty one.
    const auto lis = [&](auto&& lst, auto&& iter, auto&& alerte) {
        while (iter.Suivant(alerte) && alertes.size() < 4096)
            alertes.push_back({alerte.monNumero, alerte.mesDrapeaux, std::string(), false});
        (void)lst;
    };
    if (sorte == 2) {
        LstAlertesCooc lst(liste, dico->DonneProprietaire());
        IterAlertesCooc iter(lst);
        typAlerteCooc alerte;
        lis(lst, iter, alerte);
    } else {
        LstAlertesRegime lst(liste, dico->DonneProprietaire());
        IterAlertesRegime iter(lst);
        typAlerteRegime alerte;
        lis(lst, iter, alerte);
    }
    return alertes;
}
