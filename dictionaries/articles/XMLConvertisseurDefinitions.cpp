/*
 * Turns the lexicon's coded definition bytes into a tree of levels held by an
 * XMLGenerateurDefinitions. The entry points set the reading and the data sources; Convertis then
 * resets the parsing state, fills the header and runs Analyse followed by FinAnalyse. Analyse
 * gathers text in monTampon and passes the byte after a 0x0B to TraiteCode, whose handlers move
 * that pending text into a field chosen by the current state. That state is monNiveau with the
 * flags for example, locution mode, locution title, level start and open italic, so what a handler
 * does depends on the codes read before it.
 */
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dictionaries/articles/LectureAnnexesMot.h"
#include "dictionaries/articles/TableMarquesUsage.h"
#include "dictionaries/visual/AccesDonneesPanorel.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

// Bytes as they stand in the coded text. 0x0B introduces a code and the next byte says which, so
// 0x04 and 0x05 count as mark codes only right after it. 0xC7 to 0xCA are Mac Roman punctuation:
// «, », … and the non-breaking space. 0xD7 opens a level with no 0x0B before it.
constexpr unsigned char kCode = 0x0B;
constexpr unsigned char kDebutMarque = 0x04;
constexpr unsigned char kFinMarque = 0x05;
constexpr unsigned char kRetour = 0x0D;
constexpr unsigned char kGuillemetOuvrant = 0xC7;
constexpr unsigned char kGuillemetFermant = 0xC8;
constexpr unsigned char kPoints = 0xC9;  // "…"
constexpr unsigned char kEspaceInsecable = 0xCA;
constexpr unsigned char kNiveauZero = 0xD7;

// Pending text stays in Mac Roman bytes until a field is stored through this call. Byte tests such
// as 0xC9 for "…" therefore hold on the buffer but not on a UniChaine.
UniChaine MacRoman(const std::string& octets)
{
    return UniChaine(octets.data(), UniChaine::kCodageMacRoman, static_cast<int>(octets.size()));
}

// One byte of the lexicon's text into a marked-up field: a raw angle
// bracket is text, not markup, and becomes its entity (which the writers
// keep as it is); the converter's own tags are appended whole elsewhere.
void AjouteOctet(std::string& champ, unsigned char c)
{
    // An "&" passes unchanged, so an entity already written in the lexicon stays one. This is why
    // FinEntite has to tell the ";" of an entity from a separator.
    if (c == '<')
        champ += "&lt;";
    else if (c == '>')
        champ += "&gt;";
    else
        champ += static_cast<char>(c);
}

// A field cut out of the buffer, its tags balanced: a closing tag without
// its opening in the field is dropped, a tag left open is closed at its end
// (a label taken from its "[" can leave the opening of a run behind, a
// locution's definition cut at a raised «;» its closing). The
// text's own angle brackets are entities here, so every "<" is a tag.
std::string EquilibreBalises(const std::string& champ)
{
    // For "a</i>b<sup>c" the result is "ab<sup>c</sup>": the stray closing tag is skipped and the
    // run left open is closed at the end. `ouvertes` holds the names of the open tags, the
    // innermost last.
    std::string r;
    r.reserve(champ.size() + 8);
    std::vector<std::string> ouvertes;
    std::size_t i = 0;
    while (i < champ.size()) {
        if (champ[i] != '<') {
            r += champ[i++];
            continue;
        }
        const std::size_t fin = champ.find('>', i);
        // Without a ">" the rest is copied as it stands and the scan stops; the runs still open
        // are closed after it.
        if (fin == std::string::npos) {
            r.append(champ, i, std::string::npos);
            break;
        }
        const std::string balise = champ.substr(i, fin + 1 - i);
        i = fin + 1;
        if (balise.size() > 3 && balise[1] == '/') {
            const std::string nom = balise.substr(2, balise.size() - 3);
            if (std::find(ouvertes.begin(), ouvertes.end(), nom) == ouvertes.end()) continue;
            // Runs opened inside the one being closed are closed first, to keep the nesting:
            // "<i>a<sup>b</i>" becomes "<i>a<sup>b</sup></i>". A later "</sup>" then finds no
            // opening and is dropped.
            for (; ouvertes.back() != nom; ouvertes.pop_back()) r += "</" + ouvertes.back() + ">";
            ouvertes.pop_back();
            r += balise;
        } else {
            // A self-closing tag is not remembered as open. The name stops at the first space, so
            // "<a x>" is kept as "a" and "</a>" matches it.
            if (balise.size() > 2 && balise[balise.size() - 2] != '/')
                ouvertes.push_back(balise.substr(1, std::min(balise.find(' '), balise.size() - 1) - 1));
            r += balise;
        }
    }
    for (auto o = ouvertes.rbegin(); o != ouvertes.rend(); ++o) r += "</" + *o + ">";
    return r;
}

// For bytes still in the buffer; the overload below serves converted text, where "…" is U+2026.
bool EstFinale(unsigned char c)
{
    return c == '!' || c == '.' || c == ';' || c == '?' || c == kPoints;
}

bool EstFinale(UniChar c)
{
    return c == u'!' || c == u'.' || c == u';' || c == u'?' || c == u'\u2026';
}

// The ";" at `i` closes a character entity: an "&" at most nine bytes before
// it, with only letters, digits or "#" between.
bool FinEntite(const std::string& t, std::size_t i)
{
    // For "&lt;" with `i` at 3, the walk back passes "t" and "l" and meets "&" at k = 3: true. For
    // "&;" it meets it at k = 1: false, since an entity needs a name. The test k <= i keeps the
    // index from going below zero.
    for (std::size_t k = 1; k <= 9 && k <= i; ++k) {
        const char c = t[i - k];
        if (c == '&') return k > 1;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '#') return false;
    }
    return false;
}

// A piece of a locution's definition: trimmed, ended by a final stop, its
// first letter (after a balanced parenthesis at its start) capitalised.
UniChaine NormalisePiece(const std::string& octets)
{
    // A raised or lowered separator («^;») cuts its run in two pieces.
    UniChaine piece = MacRoman(EquilibreBalises(octets));
    piece.NettoieBlancs();
    // An empty piece becomes "." here, which also makes piece[0] valid below. A piece ending in a
    // closing tag gets its stop after the tag, since ">" is not a final sign.
    if (piece.EstVide() || !EstFinale(piece[piece.Longueur() - 1])) piece += UniChaine(".", UniChaine::kCodageUTF8);
    int debut = 0;
    // In "(fam.) partir." the parenthesis closes at index 5, so `debut` starts at 6, skips the
    // space to 7 and the "p" there is raised: "(fam.) Partir.". The depth count lets parentheses
    // nest.
    if (piece[0] == u'(') {
        int profondeur = 0;
        int i = 0;
        for (; i < piece.Longueur(); ++i) {
            if (piece[i] == u'(') ++profondeur;
            if (piece[i] == u')' && --profondeur == 0) break;
        }
        if (i >= piece.Longueur()) return piece;  // unbalanced: unchanged
        debut = i + 1;
        while (debut < piece.Longueur() && (piece[debut] == u' ' || piece[debut] == u'\u00a0')) ++debut;
        if (debut >= piece.Longueur()) return piece;
    }
    UniChaine lettre = piece.SousChaine(debut, 1);
    lettre.Majusculise();
    // The capital is written over one position, so it is used only when raising the letter still
    // gives a single character.
    if (lettre.Longueur() == 1) piece.MetsCarAIndex(lettre[0], static_cast<unsigned>(debut));
    return piece;
}

}  // namespace

XMLConvertisseurDefinitions::XMLConvertisseurDefinitions(Tas* tas, bool avecEtymologie, bool annexesDifferees)
    : monTas(tas), monAvecEtymologie(avecEtymologie), mesAnnexesDifferees(annexesDifferees)
{
    monTampon.reserve(10240);
    monTitreEnAttente.reserve(10240);
}

XMLConvertisseurDefinitions::~XMLConvertisseurDefinitions() = default;

bool XMLConvertisseurDefinitions::OffreAutresRessources(LectureAnnexes& lecture)
{
    // A noun or a proper noun of the lexicon: the analyser's fixed reading 97
    // is the word that stands in for a form the lexicon does not hold, so a
    // reading under its lexeme has nothing to look up elsewhere.
    const uint16_t categorie = lecture.DonneCategorie();
    if (categorie != 45 && categorie != 68) return false;
    Analex* analex = lecture.DonneAnalex();
    const Mot* remplacant = analex != nullptr ? analex->DonneEntreeMotEternel(97) : nullptr;
    const char* forme = remplacant != nullptr ? remplacant->DonneFormeLexie() : nullptr;
    return lecture.DonneFormeLexie() != (forme != nullptr ? std::string(forme) : std::string());
}

std::unique_ptr<XMLGenerateurDefinitions> XMLConvertisseurDefinitions::ConvertisTexteCode(const std::string& texteCode,
                                                                                          const UniChaine& vedette)
{
    // The handlers consult these members, so values left by an earlier conversion must go. Without
    // a reading the code 'v' refers to no word, and without Panorel data an illustration keeps
    // just its number and the caption written in the text.
    maLecture = nullptr;
    monInterface = nullptr;
    monDicoDiacro = nullptr;
    monDicoHistorique = nullptr;
    mesDonneesPanorel = nullptr;
    return Convertis(texteCode, vedette, nullptr);
}

std::unique_ptr<XMLGenerateurDefinitions> XMLConvertisseurDefinitions::ConvertisTexteCode(
    const std::string& texteCode, const UniChaine& vedette, LectureAnnexes& lecture, InterfaceAnalexAbs* interface,
    DicoDiacro* diacro, DicoHistorique* historique, panorel::AccesDonneesPanorel* panorel)
{
    // Set before Convertis because the handlers reach the sources through these members. They are
    // borrowed pointers: `lecture` must live at least as long as the conversion.
    maLecture = &lecture;
    monInterface = interface;
    monDicoDiacro = diacro;
    monDicoHistorique = historique;
    mesDonneesPanorel = panorel;
    return Convertis(texteCode, vedette, &lecture);
}

std::unique_ptr<XMLGenerateurDefinitions> XMLConvertisseurDefinitions::ConvertisDefinitions(
    Mot* mot, const UniChaine& texte, InterfaceAnalexAbs* interface, DicoDiacro* diacro, DicoHistorique* historique,
    panorel::AccesDonneesPanorel* panorel)
{
    mesDonneesPanorel = panorel;
    // Without a word, the text alone becomes the headword of an article with no coded text to
    // parse. An empty text as well gives null, which callers have to expect.
    if (mot == nullptr) {
        if (texte.EstVide()) return nullptr;
        return ConvertisTexteCode(std::string(), texte);
    }
    bool indicateur = false;
    const std::string code = mot->DonneDefinitionsCodees(&indicateur);
    LectureAnnexesMot lecture(mot);
    // The displayed form, its apostrophes typographic.
    UniChaine vedette = lecture.DonneFormeAffichee(lecture.DonneOptionAffichage(), 1);
    if (vedette.EstVide()) vedette = texte;
    // A headword of a single character keeps its sign, so an entry for the apostrophe itself is
    // not altered. "aujourd'hui" becomes "aujourd’hui".
    if (vedette.Longueur() >= 2) {
        vedette.Remplace(UniChar{u'\''}, UniChar{u'\u2019'});
        vedette.Remplace(UniChar{u'\u02bc'}, UniChar{u'\u2019'});
    }
    maLecture = &lecture;
    monInterface = interface;
    monDicoDiacro = diacro;
    monDicoHistorique = historique;
    mesDonneesPanorel = panorel;
    auto generateur = Convertis(code, vedette, &lecture, indicateur);
    // `lecture` is a local of this method, so the pointer to it must not stay behind after the
    // return.
    maLecture = nullptr;
    return generateur;
}

// The common path of the entry points. The parsing state is reset in full before Analyse, so one
// converter can serve several conversions in turn. The annexes come before the parse, and the
// elements are counted after FinAnalyse because that call still stores pending text.
std::unique_ptr<XMLGenerateurDefinitions> XMLConvertisseurDefinitions::Convertis(const std::string& texteCode,
                                                                                 const UniChaine& vedette,
                                                                                 LectureAnnexes* lecture,
                                                                                 bool indicateur)
{
    auto generateur = std::make_unique<XMLGenerateurDefinitions>();
    monGenerateur = generateur.get();
    generateur->monIndicateurCode = indicateur;
    generateur->monIllustrationsDisponibles = mesDonneesPanorel != nullptr && mesDonneesPanorel->ModuleEstDisponible();
    Mot* mot = lecture != nullptr ? lecture->DonneMot() : nullptr;
    if (mot != nullptr) {
        generateur->MetsCategorie(DonneEtiquetteCategorie(mot));
        const char* abregee = mot->DonneEtiquetteCategorieCourte(1, 1, 1, 0);
        generateur->MetsCategorieAbregee(abregee != nullptr ? UniChaine(abregee, UniChaine::kCodageMacRoman)
                                                            : UniChaine());
        generateur->monSansLienConjugueur = mot->ATrait(1280);
        generateur->monVerbe = mot->EstFormeVerbale();
        generateur->monAutresRessources = OffreAutresRessources(*lecture);
    }
    mesFormesMot.clear();
    RemplisRefVedette(mot, vedette);
    generateur->MetsVedette(vedette);
    // The header's notes zone and homographs, from the reading.
    RemplisNotes();
    RemplisHomographes();
    // A longer text is cut at kLongueurMaxTexte bytes. If the cut falls right after a 0x0B,
    // Analyse stops there without reading a code.
    monTexteCode = texteCode.substr(0, kLongueurMaxTexte);
    monIndex = 0;
    VideTampon();
    monTitreEnAttente.clear();
    monNiveau = nullptr;
    monDansExemple = monModeLocutions = monTitreLocution = monDebutNiveau = monItaliqueOuvert = false;
    maMarqueIgnoree = false;
    try {
        if (lecture != nullptr) {
            CollecteLocutionsFautives();
            if (!monTexteCode.empty()) {
                // Annexes go with a text that is not empty. In deferred mode the flag is raised
                // but ConvertisAnnexes is not called here.
                generateur->mesAnnexesEnAttente = true;
                if (!mesAnnexesDifferees)
                    ConvertisAnnexes(lecture, vedette, monInterface, monDicoDiacro, monDicoHistorique,
                                     generateur.get());
            }
        }
        Analyse();
        FinAnalyse();
        generateur->CompteElements();
    } catch (...) {
        monGenerateur = nullptr;  // the unique_ptr deletes the half-built generator
        throw;
    }
    // The generator now goes to the caller, so no pointer into it is kept.
    monGenerateur = nullptr;
    monNiveau = nullptr;
    return generateur;
}

void XMLConvertisseurDefinitions::VideTampon()
{
    monTampon.clear();
    monItaliqueOuvert = false;  // its opening went with the text
}

void XMLConvertisseurDefinitions::FermeItalique()
{
    if (!monItaliqueOuvert) return;
    monTampon += "</i>";
    monItaliqueOuvert = false;
}

// Moves the pending text into `champ`; with no text it returns false and leaves the field as it
// was. An open italic run is closed first, because a tag must not span two fields. One leading
// space is removed, but a text made of a single space is kept. The buffer is empty afterwards.
bool XMLConvertisseurDefinitions::Place(UniChaine& champ)
{
    if (monTampon.empty()) return false;
    FermeItalique();
    if (monTampon.size() > 1 && monTampon[0] == ' ') monTampon.erase(0, 1);
    champ = MacRoman(monTampon);
    VideTampon();
    return true;
}

// Complete means that the last atom has text. A level holding marks but no text yet is incomplete,
// so the next text joins those marks instead of starting a sibling.
bool XMLConvertisseurDefinitions::EstComplet(const Niveau* niveau) const
{
    return niveau != nullptr && !niveau->mesAtomes.empty() && !niveau->mesAtomes.back().texte.EstVide();
}

// Adds a level beside monNiveau without making it current: the caller assigns monNiveau itself.
// With no parent, the list that receives the level depends on the mode.
XMLGenerateurDefinitions::Niveau* XMLConvertisseurDefinitions::NouveauFrere()
{
    // A top locution has no parent: its sibling joins the locutions list.
    if (monNiveau != nullptr && monNiveau->monParent != nullptr) return monNiveau->monParent->AjouteSousNiveau();
    auto* niveau = new Niveau();
    auto& liste = monModeLocutions ? Gen()->mesLocutions : Gen()->mesNiveaux;
    liste.push_back(niveau);
    return niveau;
}

// Stores the pending text in the last atom of `niveau`, creating the atom if there is none. In
// locution mode the text may be spread over several levels and monNiveau then moves to the last of
// them, so callers must read monNiveau again afterwards.
void XMLConvertisseurDefinitions::TermineDefinition(Niveau* niveau)
{
    if (niveau == nullptr) return;
    // A heading gets no atom of its own from an empty pending text.
    if (niveau->monSuperSens && monTampon.empty()) return;
    // Once the text of the level is ended, an italic run is plain italic and no longer a
    // formulation.
    if (niveau == monNiveau) monDebutNiveau = false;
    if (niveau->mesAtomes.empty()) niveau->mesAtomes.emplace_back();
    if (monModeLocutions) {
        TermineDefinitionLocution(niveau);
        return;
    }
    UniChaine& texte = niveau->mesAtomes.back().texte;
    if (Place(texte)) texte.NettoieBlancs();
}

// Cuts the pending text at its ";". "; avoir faim; manger ;" is trimmed to "avoir faim; manger",
// gets a stop, and gives "Avoir faim." in this level and "Manger." in a new sibling.
void XMLConvertisseurDefinitions::TermineDefinitionLocution(Niveau* niveau)
{
    if (monTampon.empty()) return;
    FermeItalique();
    std::string t = monTampon;
    VideTampon();
    if (t.size() != 1) {
        std::size_t debut = 0;
        while (debut < t.size() && (t[debut] == ' ' || t[debut] == ';')) ++debut;
        t.erase(0, debut);
        while (!t.empty() && (t.back() == ' ' || (t.back() == ';' && !FinEntite(t, t.size() - 1)))) t.pop_back();
    }
    // The ";" of an entity is not an end of sentence, so "a &lt;" becomes "a &lt;." and the entity
    // stays whole.
    if (t.empty() || !EstFinale(static_cast<unsigned char>(t.back())) ||
        (t.back() == ';' && FinEntite(t, t.size() - 1)))
        t += '.';
    std::vector<std::string> pieces;
    std::size_t debut = 0;
    bool italique = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The flag follows the tags met in the text, so a ";" inside an italic run does not cut
        // the run in two.
        if (t.compare(i, 3, "<i>") == 0) italique = true;
        if (t.compare(i, 4, "</i>") == 0) italique = false;
        if (t[i] == ';' && !italique && !FinEntite(t, i)) {
            pieces.push_back(t.substr(debut, i - debut));
            debut = i + 1;
        }
    }
    pieces.push_back(t.substr(debut));
    niveau->mesAtomes.back().texte = NormalisePiece(pieces.front());
    for (std::size_t p = 1; p < pieces.size(); ++p) {
        // NouveauFrere works from monNiveau, not from an argument, so monNiveau is moved along
        // with the pieces.
        monNiveau = niveau;
        Niveau* frere = NouveauFrere();
        frere->mesAtomes.push_back({{}, NormalisePiece(pieces[p])});
        niveau = frere;
    }
    // The last piece becomes current: an example or a mark read next attaches to it, not to the
    // first piece.
    monNiveau = niveau;
}

void XMLConvertisseurDefinitions::DebuteNiveau(int profondeur, bool nomPropre)
{
    // The pending text belongs to the level still open and is stored before the new one starts.
    // Levels deeper than `profondeur` are left to FermeNiveau, which does the same in the loop
    // below.
    if (monNiveau != nullptr && profondeur >= monNiveau->DonneProfondeur() && !EstComplet(monNiveau))
        TermineDefinition(monNiveau);
    while (monNiveau != nullptr && monNiveau->DonneProfondeur() > profondeur) FermeNiveau();
    Niveau* niveau = nullptr;
    // What is still open after the loop is shallow enough to be the parent. With nothing open, the
    // new level goes to the top list of the current mode.
    if (monNiveau != nullptr) {
        niveau = monNiveau->AjouteSousNiveau();
    } else {
        niveau = new Niveau();
        (monModeLocutions ? Gen()->mesLocutions : Gen()->mesNiveaux).push_back(niveau);
    }
    monNiveau = niveau;
    monDebutNiveau = true;
    // A title set aside by the code 't' is read before the level it names. It is used once, then
    // emptied so that the next level does not inherit it.
    if (!monTitreEnAttente.empty()) {
        niveau->monTitre = MacRoman(monTitreEnAttente);
        monTitreEnAttente.clear();
    }
    niveau->monNomPropre = nomPropre;
}

// Stores the pending text if the level has none yet, then makes the parent current. After a top
// level monNiveau is null, which is what ends the loops that close levels.
void XMLConvertisseurDefinitions::FermeNiveau()
{
    if (monNiveau == nullptr) return;
    if (!EstComplet(monNiveau)) TermineDefinition(monNiveau);
    monNiveau = monNiveau->monParent;
}

// Chooses the list that receives the mark from the current state: the entry when no level is open,
// the last example, a new variant while a locution title is read, otherwise the last atom. The
// label is read later and TermineMarque looks for the mark by the same tests, so the two chains
// must stay parallel.
void XMLConvertisseurDefinitions::DebuteMarque(uint8_t type)
{
    XMLGenerateurDefinitions& g = *Gen();
    // Between two marks the buffer holds just the separator. An " ou " becomes a kOu entry: "A ou
    // B" gives the list A, kOu, B. Kept as text, the word would pass for a piece of definition.
    const bool ou = monTampon == " Ou " || monTampon == " ou ";
    bool joint = false;
    std::vector<Marque>* liste = nullptr;
    maMarqueIgnoree = false;
    if (monNiveau == nullptr) {
        joint = ou;
        liste = &g.mesMarquesEntree;
    } else if (monDansExemple) {
        auto& exemples = monNiveau->mesExemples;
        if (!exemples.empty() && !exemples.back().texte.EstVide()) {
            // An example that already has text takes no further mark. The flag makes TermineMarque
            // throw the label away instead of writing it over an earlier mark.
            maMarqueIgnoree = true;
        } else {
            // Text standing before the mark is an example of its own. It is stored and a fresh
            // example opened, so the mark applies to what follows it.
            if (!monTampon.empty() && monTampon != " ") {
                if (monItaliqueOuvert) {
                    monTampon += "</i>";
                    monItaliqueOuvert = false;
                }
                if (exemples.empty()) exemples.emplace_back();
                Place(exemples.back().texte);
                exemples.emplace_back();
            }
            if (exemples.empty()) exemples.emplace_back();
            liste = &exemples.back().marques;
        }
    } else if (monModeLocutions && monTitreLocution) {
        monNiveau->mesVariantes.emplace_back();
        liste = &monNiveau->mesVariantes.back().marques;
    } else if (monModeLocutions) {
        // In locutions, text before a mark ends a definition. It is stored, in a new sibling if
        // the current level is complete, and another sibling is opened for the mark. A bare " ", "
        // ou " or ", " opens no level.
        if (!monTampon.empty() && monTampon != " " && monTampon != " ou " && monTampon != ", ") {
            if (monTampon != "; " && EstComplet(monNiveau)) monNiveau = NouveauFrere();
            TermineDefinition(monNiveau);
            monNiveau = NouveauFrere();
        }
        joint = ou || monTampon == ", ";
        if (monNiveau->mesAtomes.empty()) monNiveau->mesAtomes.emplace_back();
        liste = &monNiveau->mesAtomes.back().marques;
    } else {
        // Outside locutions, text before a mark ends an atom and not a level: the mark opens the
        // next atom of the same level. A bare " ", ": " or " ou " leaves the current atom open.
        if (!monTampon.empty() && monTampon != " " && monTampon != ": " && !ou) {
            TermineDefinition(monNiveau);
            monNiveau->mesAtomes.emplace_back();
        }
        joint = ou;
        if (monNiveau->mesAtomes.empty()) monNiveau->mesAtomes.emplace_back();
        liste = &monNiveau->mesAtomes.back().marques;
    }
    VideTampon();
    if (liste == nullptr) return;
    // The kOu entry goes in first, so the mark being read is the last of its list, where
    // TermineMarque finds it with back().
    if (joint) liste->emplace_back(Marque::kOu);
    liste->emplace_back(type);
}

void XMLConvertisseurDefinitions::TermineMarque()
{
    XMLGenerateurDefinitions& g = *Gen();
    // An italic run begun inside the label ends with it, as a field's does.
    FermeItalique();
    const std::string texte = monTampon;
    VideTampon();
    if (maMarqueIgnoree) {
        maMarqueIgnoree = false;
        return;
    }
    Marque* marque = nullptr;
    if (monNiveau == nullptr) {
        if (!g.mesMarquesEntree.empty()) marque = &g.mesMarquesEntree.back();
    } else if (monDansExemple) {
        if (!monNiveau->mesExemples.empty() && !monNiveau->mesExemples.back().marques.empty())
            marque = &monNiveau->mesExemples.back().marques.back();
    } else if (monModeLocutions && monTitreLocution) {
        if (!monNiveau->mesVariantes.empty() && !monNiveau->mesVariantes.back().marques.empty())
            marque = &monNiveau->mesVariantes.back().marques.back();
    } else if (!monNiveau->mesAtomes.empty() && !monNiveau->mesAtomes.back().marques.empty()) {
        marque = &monNiveau->mesAtomes.back().marques.back();
    }
    if (marque == nullptr) return;
    // N[label]: the code is the value of the leading digits (0 without any);
    // without "[", the whole text is the label.
    const std::size_t crochet = texte.find('[');
    // "12[Fam.]" gives code 12 and label "Fam."; "Fam." alone gives code 0 and keeps the whole
    // text as label.
    const int code = std::atoi(texte.substr(0, crochet).c_str());
    std::string libelle = crochet == std::string::npos ? texte : texte.substr(crochet);
    std::erase_if(libelle, [](char c) { return c == '[' || c == ']'; });
    libelle = EquilibreBalises(libelle);
    const uint8_t type = marque->type;
    const Marque ligne = CreeMarque(code);
    // Texts alone are copied from the row of the table. The type set by DebuteMarque stays, and it
    // decides below whether the mark gets a guide link.
    marque->libelle = MacRoman(libelle);
    marque->explication = ligne.explication;
    marque->titreArticle = ligne.titreArticle;
    const char* abreviation = AbreviationMarque(code);
    // A mark without an abbreviation shows its label in that place.
    marque->abreviation = abreviation != nullptr && *abreviation != 0
                              ? UniChaine(abreviation, UniChaine::kCodageMacRoman)
                              : marque->libelle;
    marque->article = type == Marque::kDomaine
                          ? XMLGenerateurOuvrage::DonneLienGuide(RegleGuideMarque(code), marque->libelle)
                          : UniChaine();
}

// At the start of a level, a run with nothing before it is a formulation and not italic text. No
// tag is written, so TermineItalique finds no open run and stores the text in mesFormulations.
void XMLConvertisseurDefinitions::DebuteItalique()
{
    if (monDebutNiveau) {
        if (monTampon.empty()) return;
        // A separator between two formulations is dropped, so the second one is read from an empty
        // buffer like the first.
        if (monTampon == " ou " || monTampon == ", ") {
            VideTampon();
            return;
        }
        if (Octet(monIndex) == ' ') {
            monTampon += ' ';
            ++monIndex;
        }
        if (!monItaliqueOuvert) monTampon += "<i>";  // a run already open stays one
        monItaliqueOuvert = true;
        return;
    }
    // The space is moved in front of the tag, so the run starts on its first word.
    if (Octet(monIndex) == ' ' && !Fin(monIndex)) {
        monTampon += ' ';
        ++monIndex;
    }
    // A run that opens right on a mark gets no tag, because its text is a label that TermineMarque
    // stores apart.
    if (Octet(monIndex) == kCode && Octet(monIndex + 1) == kDebutMarque) return;
    if (Octet(monIndex) == ',' && Octet(monIndex + 1) == ' ' && Octet(monIndex + 2) == kCode &&
        Octet(monIndex + 3) == kDebutMarque) {
        // Just the comma is skipped. With nothing else pending, the space that remains is the
        // whole buffer, and DebuteMarque takes a lone space for a separator.
        ++monIndex;
        return;
    }
    if (!monItaliqueOuvert) monTampon += "<i>";
    monItaliqueOuvert = true;
}

void XMLConvertisseurDefinitions::TermineItalique()
{
    if (monItaliqueOuvert) {
        // The space at the end of a run goes after the tag: "<i>mot " becomes "<i>mot</i> ".
        const bool espace = !monTampon.empty() && monTampon.back() == ' ';
        if (espace) monTampon.pop_back();
        monTampon += "</i>";
        if (espace) monTampon += ' ';
        monItaliqueOuvert = false;
        return;
    }
    // With no run open at the start of a level, the buffer is a formulation. A colon right after
    // it, or one byte further, is skipped: if " : suite" follows, reading resumes at " suite".
    if (monDebutNiveau && monNiveau != nullptr) {
        monNiveau->mesFormulations.emplace_back();
        Place(monNiveau->mesFormulations.back());
        if (Octet(monIndex) == ':')
            ++monIndex;
        else if (Octet(monIndex + 1) == ':')
            monIndex += 2;
    }
}

void XMLConvertisseurDefinitions::DebuteExemple()
{
    monDebutNiveau = false;
    // In locution mode, an example code met when the definition is complete starts a sibling.
    // Marks waiting in an example without text belong to that new definition, so they are moved to
    // its atom, where the pending text joins them.
    if (monModeLocutions && EstComplet(monNiveau)) {
        Niveau* frere = NouveauFrere();
        if (monDansExemple && !monNiveau->mesExemples.empty()) {
            auto& dernier = monNiveau->mesExemples.back();
            if (dernier.texte.EstVide() && !dernier.marques.empty()) {
                frere->mesAtomes.push_back({std::move(dernier.marques), UniChaine()});
                dernier.marques.clear();
            }
        }
        monNiveau = frere;
    }
    if (monNiveau != nullptr) {
        // This call may move monNiveau to the last piece of a split definition; the example is
        // then added to that piece.
        TermineDefinition(monNiveau);
        monNiveau->mesExemples.emplace_back();
    }
    monDansExemple = true;
}

void XMLConvertisseurDefinitions::TermineExemple()
{
    if (monNiveau != nullptr) {
        const std::size_t n = monTampon.size();
        // The ";" of an entity ends no sentence.
        const bool finale = n > 0 && EstFinale(static_cast<unsigned char>(monTampon.back())) &&
                            !(monTampon.back() == ';' && FinEntite(monTampon, n - 1));
        const bool italique = n >= 4 && monTampon.compare(n - 4, 4, "</i>") == 0;
        // Final sign five bytes from the end, the place just before a closing tag of four bytes. A
        // stop is added only if this test and the two above fail. An open italic run is closed
        // later, by Place, so the stop falls inside it.
        const bool cinquieme = n >= 5 && EstFinale(static_cast<unsigned char>(monTampon[n - 5]));
        if (!finale && !italique && !cinquieme) monTampon += '.';
        if (monNiveau->mesExemples.empty()) monNiveau->mesExemples.emplace_back();
        Place(monNiveau->mesExemples.back().texte);
    }
    monDansExemple = false;
}

void XMLConvertisseurDefinitions::DebuteLocution(bool titreDeGroupe)
{
    // The definition levels are closed before the mode changes. TermineDefinition looks at the
    // mode, and in the other order it would split their pending text at each ";" as a locution's.
    if (!monModeLocutions) {
        while (monNiveau != nullptr) FermeNiveau();
        monModeLocutions = true;
    }
    if (monNiveau != nullptr && !monTampon.empty()) {
        // Text left over from the previous locution is stored before its level is left. After "; "
        // it is a further definition, in a sibling; otherwise it is a further atom of the same
        // level. A level still without text takes it as its own.
        if (monTampon.compare(0, 2, "; ") == 0) {
            if (EstComplet(monNiveau)) monNiveau = NouveauFrere();
        } else if (EstComplet(monNiveau)) {
            monNiveau->mesAtomes.emplace_back();
        }
        TermineDefinition(monNiveau);
    }
    VideTampon();
    monTitreLocution = true;
    // A locution goes straight to the top list, whatever level was open, so its later siblings are
    // found without a parent.
    auto* locution = new Niveau();
    Gen()->mesLocutions.push_back(locution);
    locution->monSuperSens = titreDeGroupe;
    monNiveau = locution;
}

void XMLConvertisseurDefinitions::TermineTitreLocution()
{
    if (monNiveau == nullptr) return;
    // The first title read names the locution. A later one names the last variant, opened
    // beforehand by DebuteVariante or by a mark met in the title.
    if (monNiveau->monTitre.EstVide()) {
        // Without a reading, a numbered heading has no relation gloss.
        if (monNiveau->monSuperSens && !monTampon.empty() && std::isdigit(static_cast<unsigned char>(monTampon[0]))) {
            monNiveau->monTitre = UniChaine("Sens indéterminé", UniChaine::kCodageUTF8);
            VideTampon();
        } else {
            FermeItalique();
            monNiveau->monTitre = MacRoman(monTampon);
            VideTampon();
        }
        monNiveau->monTitre.NettoieBlancs();
    } else {
        if (monNiveau->mesVariantes.empty()) monNiveau->mesVariantes.emplace_back();
        FermeItalique();
        monNiveau->mesVariantes.back().titre = MacRoman(monTampon);
        monNiveau->mesVariantes.back().titre.NettoieBlancs();
        VideTampon();
    }
}

void XMLConvertisseurDefinitions::DebuteVariante()
{
    // A variant needs a title to vary from. Without one the code has no effect, and the pending
    // text stays in the buffer for the title.
    if (monNiveau == nullptr || monNiveau->monTitre.EstVide()) return;
    auto& variantes = monNiveau->mesVariantes;
    // A last variant without a title was opened by its mark. It is reused, since a second entry
    // would part the mark from the title it qualifies.
    if (variantes.empty() || !variantes.back().titre.EstVide()) {
        std::string avant = monTampon;
        // The longest separator comes first, because " " would also match the start of " ou ". One
        // separator at most is removed: " ou plus rarement " leaves "plus rarement" as the text
        // before the variant.
        for (const char* debut : {" ou ", ", ", " "})
            if (avant.compare(0, std::strlen(debut), debut) == 0) {
                avant.erase(0, std::strlen(debut));
                break;
            }
        variantes.emplace_back();
        variantes.back().texteAvant = MacRoman(avant);
        variantes.back().texteAvant.NettoieBlancs();
    }
    VideTampon();
}

// Reads a kind, then numbers with an optional caption in parentheses and an optional "_", up to a
// ".". "I12(fleur)_34." gives a series of kind 1 holding 12 with the caption "fleur" and 34
// without one. The series is stored at the "." alone, so a text that ends before it stores
// nothing.
void XMLConvertisseurDefinitions::LisIllustrations()
{
    const unsigned char sorte = Octet(monIndex);
    if (sorte == 0 || sorte == '.') {
        if (!Fin(monIndex)) ++monIndex;
        return;
    }
    if (sorte == kCode) return;  // read again as the next code
    ++monIndex;
    XMLGenerateurDefinitions::SerieIllustrations serie;
    serie.sorte = sorte == 'I' ? 1 : 0;
    while (!Fin(monIndex)) {
        const unsigned char c = Octet(monIndex);
        if (c == '.') {
            ++monIndex;
            // The "." is consumed even when no level can take the series, so it does not end up in
            // the text.
            if (monNiveau == nullptr) return;
            // A series read under a definition of a locution goes to the level above it, so it is
            // shared by the definitions beside it.
            Niveau* cible = monModeLocutions && monNiveau->monParent != nullptr ? monNiveau->monParent : monNiveau;
            if (serie.sorte == 1 && !monModeLocutions) Gen()->maColonneIllustrations = true;
            cible->mesSeries.push_back(std::move(serie));
            return;
        }
        if (c == 'y') {
            ++monIndex;  // a series ended by "y" is discarded
            return;
        }
        if (!std::isdigit(c)) {
            ++monIndex;
            continue;
        }
        long numero = 0;
        while (std::isdigit(Octet(monIndex)) && !Fin(monIndex)) {
            // Capped at 999999999, so a long row of digits still fits the int the number is stored
            // in.
            numero = std::min(numero * 10 + (Octet(monIndex) - '0'), 999999999L);
            ++monIndex;
        }
        std::string legende;
        if (Octet(monIndex) == '(' && !Fin(monIndex)) {
            ++monIndex;
            while (!Fin(monIndex) && Octet(monIndex) != ')') AjouteOctet(legende, Octet(monIndex++));
            if (!Fin(monIndex)) ++monIndex;
        }
        if (Octet(monIndex) == '_' && !Fin(monIndex)) ++monIndex;
        if (Octet(monIndex) == 'y' && !Fin(monIndex)) {
            ++monIndex;
            return;
        }
        XMLGenerateurDefinitions::Illustration illustration{MacRoman(legende), static_cast<int>(numero), UniChaine(),
                                                            UniChaine()};
        // Without Panorel data the illustration is kept as the text gives it. With them, one that
        // cannot be completed is left out and the series goes on.
        if (mesDonneesPanorel != nullptr && !CompleteIllustration(illustration, !legende.empty() && legende[0] == '!'))
            continue;
        // The test looks at the caption from the text, not at the completed one: a name supplied
        // by the data keeps its first character, whatever it is.
        if (!legende.empty() && legende[0] == '!') illustration.legende = illustration.legende.SousChaine(1);
        serie.illustrations.push_back(std::move(illustration));
    }
}

// Returns false, which drops the illustration, when its image is missing or empty or when neither
// the text nor the data give a caption. The image is fetched only if the module is available, but
// the caption is looked up in both cases. mesDonneesPanorel must not be null here; the caller
// checks it.
bool XMLConvertisseurDefinitions::CompleteIllustration(XMLGenerateurDefinitions::Illustration& illustration,
                                                       bool sansVignetteEclatee)
{
    const uint32_t numero = static_cast<uint32_t>(illustration.id);
    if (Gen()->monIllustrationsDisponibles) {
        // The exploded thumbnail unless the caption opts out with "!".
        panorel::OctetsP image = mesDonneesPanorel->DonneImageIllustrationBase64(numero, !sansVignetteEclatee);
        if (!image || image->DonneTaille() <= 0) return false;
        // Base64 is plain ASCII, so reading the bytes as UTF-8 changes nothing.
        illustration.image = UniChaine(reinterpret_cast<const char*>(image->DonneDonnees()), UniChaine::kCodageUTF8,
                                       static_cast<int>(image->DonneTaille()));
        illustration.typeMime = mesDonneesPanorel->DonneTypeMimeImages();
    }
    if (illustration.legende.EstVide()) {
        // The caption the data give: the name of the term the illustration
        // shows, written as marked-up text like the lexicon's own captions.
        const uint32_t terme = mesDonneesPanorel->DonneEtiquetteIllustration(numero);
        panorel::TexteP nom = terme != 0 ? mesDonneesPanorel->DonneTerme(terme) : nullptr;
        if (!nom || nom->EstVide()) return false;
        illustration.legende = EchappeChevrons(*nom);
    }
    return true;
}

// monIndex already stands after the code byte. A code with operands reads them from there and
// leaves monIndex on the first byte that is not its own.
void XMLConvertisseurDefinitions::TraiteCode(unsigned char code)
{
    switch (code) {
        case kDebutMarque: {
            const unsigned char t = Octet(monIndex);
            if (!Fin(monIndex)) ++monIndex;
            DebuteMarque(t == '5' ? 1 : t == '4' ? 2 : t == '6' ? 3 : 0);
            break;
        }
        case kFinMarque: TermineMarque(); break;
        case '1':
        case '2':
        // '1' to '3' ask for depths 0 to 2, so '1' and the 0xD7 byte in Analyse start the same
        // kind of level.
        case '3': DebuteNiveau(code - '1', false); break;
        case 'B':
            // Has to come before monNiveau is replaced, because it stores the pending text of the
            // level being left.
            FermeNiveau();
            monNiveau = new Niveau();
            monNiveau->monSuperSens = true;
            Gen()->mesNiveaux.push_back(monNiveau);
            break;
        case 'C':
            // Only "C3" has a meaning here; after another byte the code is skipped and that byte
            // is read as text.
            if (Octet(monIndex) == '3' && !Fin(monIndex)) {
                ++monIndex;
                if (monModeLocutions)
                    DebuteVariante();
                else if (monDebutNiveau)
                    DebuteItalique();
            }
            break;
        case 'E': DebuteExemple(); break;
        case 'G': {
            // Another entry's definitions: without a reading behind the
            // number nothing is embedded; the number and its closing code
            // are passed over.
            while (std::isdigit(Octet(monIndex)) && !Fin(monIndex)) ++monIndex;
            if (Octet(monIndex) == kCode && !Fin(monIndex + 1)) monIndex += 2;
            break;
        }
        case 'I': DebuteItalique(); break;
        case 'P':
            // A proper noun's level has the depth of the code '2'. If its text starts with
            // "Carte", everything up to the next code is passed over.
            DebuteNiveau(1, true);
            if (monTexteCode.compare(monIndex, 5, "Carte") == 0) {
                while (!Fin(monIndex) && Octet(monIndex) != kCode) ++monIndex;
            }
            break;
        case 'T':
            // Cleared even with nothing pending, so the next italic run is plain italic and not a
            // formulation.
            monDebutNiveau = false;
            if (!monTampon.empty()) TermineDefinition(monNiveau);
            break;
        case 'b':
            // With an empty buffer Place returns false and the title the level already has is
            // kept.
            if (monNiveau != nullptr && Place(monNiveau->monTitre)) monNiveau->monTitre.MajusculisePremiereLettre();
            break;
        case 'c':
            if (monModeLocutions) {
                TermineTitreLocution();
            } else if (monDebutNiveau) {
                // Outside locutions this code counts only at the start of a level, where it opens
                // a run as 'I' does.
                DebuteItalique();
            }
            break;
        case 'e': TermineExemple(); break;
        case 'i': TermineItalique(); break;
        case 'l': DebuteLocution(false); break;
        case 'z': DebuteLocution(true); break;
        case 't':
            // The run is closed before the text is set aside, since VideTampon forgets that it was
            // open. Successive pieces add up until DebuteNiveau takes them.
            if (!monTampon.empty()) FermeItalique();
            monTitreEnAttente += monTampon;
            VideTampon();
            break;
        case 'v': {
            // The target is reset before the lookup. With no reading, or no form found, the flag
            // stays up with number 0 and an empty word.
            Gen()->monVoirPP = true;
            Gen()->monNoVoirPP = 0;
            Gen()->monMotVoirPP.Vide();
            // The participle or the verb written like the entry.
            const std::optional<LectureAnnexes::LectureVoir> voir =
                maLecture != nullptr ? maLecture->DonneLectureVoir() : std::nullopt;
            if (voir && !voir->forme.EstVide()) {
                Gen()->monNoVoirPP = voir->noMot;
                Gen()->monMotVoirPP = voir->forme;
            }
            break;
        }
        case 'x':
            while (!Fin(monIndex) && Octet(monIndex) != kCode) ++monIndex;
            break;
        case 'y': LisIllustrations(); break;
        default: break;  // a code without meaning is skipped
    }
}

void XMLConvertisseurDefinitions::Analyse()
{
    while (!Fin(monIndex)) {
        const unsigned char c = Octet(monIndex++);
        if (c == kCode) {
            // A 0x0B with nothing after it ends the scan.
            if (Fin(monIndex)) break;
            TraiteCode(Octet(monIndex++));
            continue;
        }
        if (c == kNiveauZero) {
            DebuteNiveau(0, false);
            continue;
        }
        switch (c) {
            case kRetour: break;  // a line break is dropped outside the personal dictionary
            case ' ':
                if (!Fin(monIndex) && Octet(monIndex) == kGuillemetFermant)
                    monTampon += static_cast<char>(kEspaceInsecable);
                else if (!Fin(monIndex) && Octet(monIndex) == ':')
                    ;  // dropped before a colon
                else
                    monTampon += ' ';
                break;
            // A colon gets a non-breaking space before it unless the buffer already ends with one.
            // The ordinary space of "mot : suite" was dropped by the case above, so there is a
            // single space and it does not break.
            case ':': {
                const bool titre = monModeLocutions && monTitreLocution && !monDansExemple;
                const std::size_t n = monTampon.size();
                const bool avantInsecable = n > 0 && static_cast<unsigned char>(monTampon.back()) == kEspaceInsecable;
                if (!titre) {
                    if (!avantInsecable) monTampon += static_cast<char>(kEspaceInsecable);
                    // The branch below looks back from monIndex, already past the colon, for 0x0B,
                    // 'c' and 0xCA. This sequence ends a locution's title: the title flag falls
                    // and a sub-level is opened for the definition. A colon elsewhere in a title
                    // is ordinary text.
                    monTampon += ':';
                } else if (monIndex >= 4 && Octet(monIndex - 4) == kCode && Octet(monIndex - 3) == 'c' &&
                           Octet(monIndex - 2) == kEspaceInsecable) {
                    monTitreLocution = false;
                    if (monNiveau != nullptr) monNiveau = monNiveau->AjouteSousNiveau();
                } else if (avantInsecable) {
                    monTampon += ':';
                } else {
                    monTampon += static_cast<char>(kEspaceInsecable);
                    monTampon += ':';
                }
                break;
            }
            case kEspaceInsecable:
                // In a title, a non-breaking space before a colon is not copied. If the colon
                // opens the definition, the space would otherwise be left at its start; if not,
                // the colon's case adds it back.
                if (!(monModeLocutions && monTitreLocution && !monDansExemple && Octet(monIndex) == ':' &&
                      !Fin(monIndex)))
                    monTampon += static_cast<char>(c);
                break;
            case kGuillemetOuvrant:
                monTampon += static_cast<char>(c);
                // An ordinary space after the opening sign is replaced by the non-breaking one,
                // not added to it.
                if (!Fin(monIndex) && Octet(monIndex) == ' ') ++monIndex;
                monTampon += static_cast<char>(kEspaceInsecable);
                break;
            case '\\':
                // The backslash makes the next "^" or "_" a plain character: it is taken here, so
                // the case below does not see it.
                if (!Fin(monIndex) && (Octet(monIndex) == '^' || Octet(monIndex) == '_'))
                    monTampon += static_cast<char>(Octet(monIndex++));
                else
                    monTampon += '\\';
                break;
            case '^':
            case '_':
                // A control byte (a code among them) is not raised or lowered.
                if (!Fin(monIndex) && Octet(monIndex) >= 0x20) {
                    // The closing bracket is part of the string, which thus serves both tags.
                    // "m^2" gives "m<sup>2</sup>", and one byte alone is raised or lowered.
                    const char* balise = c == '^' ? "sup>" : "sub>";
                    monTampon += '<';
                    monTampon += balise;
                    AjouteOctet(monTampon, Octet(monIndex++));
                    monTampon += "</";
                    monTampon += balise;
                } else {
                    monTampon += static_cast<char>(c);
                }
                break;
            default:
                // Other control bytes have no place in an article's text.
                if (c >= 0x20 || c == '\t') AjouteOctet(monTampon, c);
                break;
        }
    }
}

// No code marks the end of the last definition, so what is pending is stored here. In locution
// mode the current level, or a sibling if it is complete, takes the text; otherwise closing the
// levels up to the top stores it.
void XMLConvertisseurDefinitions::FinAnalyse()
{
    if (monModeLocutions) {
        if (monNiveau != nullptr && !monTampon.empty()) {
            if (EstComplet(monNiveau)) monNiveau = NouveauFrere();
            TermineDefinition(monNiveau);
        }
    } else {
        while (monNiveau != nullptr) FermeNiveau();
    }
    if (monItaliqueOuvert) monItaliqueOuvert = false;
}
