#include "engine/parse/ChoixHomophones.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/CodesCategories.h"
#include "engine/parse/AppuisDetections.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ConditionsHomophones.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

std::array<std::atomic<uint64_t>, kNbChoixHomophone> gChoix{};

using namespace codes_categories;

// The readings as the text writes them of the word over [debut, fin) (the
// chart's leaves, no distance, no proposal; an acronym's proper noun,
// EstSigleInconnu, and that of a name opening the sentence alone,
// EstNomInconnuEnTete; no present participle the form cannot be,
// EstParticipePresentSansForme), `fin` -1 for any end.
template <class F>
void PourLecturesEcrites(Liste* const* debuts, int nbJetons, int debut, int fin, F&& f)
{
    if (debut < 0 || debut >= nbJetons || debuts[debut] == nullptr) return;
    for (const Cellule* c = debuts[debut]->Debut; c != nullptr; c = c->suivant) {
        const auto* n = static_cast<const SArbre*>(c->donnee);
        const Mot* m = n != nullptr && n->DonneNbFils() == 0 ? n->DonneNoyau() : nullptr;
        if (m == nullptr || (fin >= 0 && m->DonneFin() != fin) ||
            (m->DonneEcart() != 0 && !EstSigleInconnu(m) && !EstNomInconnuEnTete(m)) || EstPropositionDeLecture(m) ||
            EstParticipePresentSansForme(m))
            continue;
        f(m);
    }
}

// The readings as written of the word that ends at `fin`: the start token
// of each, found back from `fin` (a word spans few tokens).
template <class F>
void PourLecturesEcritesAvant(Liste* const* debuts, int nbJetons, int fin, F&& f)
{
    for (int debut = fin - 1; debut >= 0 && debut >= fin - 4; --debut)
        PourLecturesEcrites(debuts, nbJetons, debut, fin, f);
}

bool EstVerbeFini(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c == kVerbe || c == kAuxiliaire206 || c == kAuxiliaireAvoir) && (m->DonneModes() & kModesFinis) != 0;
}

bool EstParticipePasse(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return c == kParticipePasse || c == kParticipeAccorde ||
           (c == kVerbe && (m->DonneModes() & kModeParticipePasse) != 0);
}

bool EstNe(const Mot* m)
{
    const char* f = m->DonneForme();
    return f != nullptr && f[0] == 'n' && (f[1] == '\'' || f[1] == '\xD5' || (f[1] == 'e' && f[2] == 0));
}

bool EstPreposition(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c >= 4 && c <= 9) || c == 43;
}

// Whether the word before `debut` is a subject pronoun and nothing else, in
// the subject's place: no reading as written of another category, none
// glued to it by a hyphen on its left (the token before it ends with one),
// no preposition before it.
bool SujetPronomAvant(Liste* const* debuts, int nbJetons, int debut)
{
    bool pronom = false;
    bool autre = false;
    int debutPronom = -1;
    PourLecturesEcritesAvant(debuts, nbJetons, debut, [&](const Mot* m) {
        if (m->DonneCategorie() == kPronomSujet) {
            pronom = true;
            debutPronom = m->DonneDebut();
        } else {
            autre = true;
        }
    });
    if (!pronom || autre) return false;
    bool refuse = false;
    PourLecturesEcritesAvant(debuts, nbJetons, debutPronom, [&](const Mot* m) {
        const char* f = m->DonneForme();
        const std::size_t n = f != nullptr ? std::char_traits<char>::length(f) : 0;
        if (EstPreposition(m) || (n > 0 && f[n - 1] == '-')) refuse = true;
    });
    return !refuse;
}

// The start of the clitics «y», «en» and the negation «ne» that stand right
// before `debut` (`debut` when none), at most three; `y` tells whether «y»
// is one of them.
int DebutAvantClitiques(Liste* const* debuts, int nbJetons, int debut, bool* y)
{
    int d = debut;
    for (int pas = 0; pas < 3; ++pas) {
        int debutMot = -1;
        bool estY = false;
        PourLecturesEcritesAvant(debuts, nbJetons, d, [&](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            if (c == kPronomY || c == kPronomEn || EstNe(m)) {
                debutMot = m->DonneDebut();
                estY = estY || c == kPronomY;
            }
        });
        if (debutMot < 0) break;
        *y = *y || estY;
        d = debutMot;
    }
    return d;
}

// Whether the word before `debut` is a noun as the text writes it (a
// noun or a proper noun among its readings, no verb nor preposition) that
// can be the subject: its group (the noun, a determiner before it) follows
// no verb, participle nor preposition, whose complement it would be
// («… étendent cette invariabilité à laissé» names the word cited, not an
// action of the noun's).
bool NomSujetAvant(Liste* const* debuts, int nbJetons, int debut)
{
    bool nom = false;
    bool autre = false;
    int debutNom = -1;
    PourLecturesEcritesAvant(debuts, nbJetons, debut, [&](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        if (c == kNom || c == kNomPropre) {
            nom = true;
            debutNom = std::max(debutNom, m->DonneDebut());
        } else if (EstPreposition(m) || c == kVerbe || EstParticipePasse(m)) {
            autre = true;
        }
    });
    if (!nom || autre || debutNom < 0) return false;
    int debutGroupe = debutNom;
    PourLecturesEcritesAvant(debuts, nbJetons, debutNom, [&](const Mot* m) {
        if (m->DonneCategorie() == kDeterminant) debutGroupe = std::min(debutGroupe, m->DonneDebut());
    });
    bool complement = false;
    PourLecturesEcritesAvant(debuts, nbJetons, debutGroupe, [&](const Mot* m) {
        if (EstPreposition(m) || m->DonneCategorie() == kVerbe || EstVerbeFini(m) || EstParticipePasse(m))
            complement = true;
    });
    return !complement;
}

// Whether the word from `debut` is a past participle and nothing else as
// the text writes it, or, after «avoir», the past participle «été» (whose
// noun, the season, takes a determiner).
bool ParticipeSeulApres(Liste* const* debuts, int nbJetons, int debut, bool avoir)
{
    bool participe = false;
    bool etre = false;
    bool autre = false;
    PourLecturesEcrites(debuts, nbJetons, debut, -1, [&](const Mot* m) {
        if (EstParticipePasse(m)) {
            participe = true;
            etre = etre || m->EstLexie(lexie::etre);
        } else {
            autre = true;
        }
    });
    return participe && ((avoir && etre) || !autre);
}

// Whether the word before `debut` is the pronoun «qui», the subject of the
// verb that follows it.
bool QuiAvant(Liste* const* debuts, int nbJetons, int debut)
{
    bool qui = false;
    PourLecturesEcritesAvant(debuts, nbJetons, debut, [&](const Mot* m) {
        const char* f = m->DonneForme();
        qui = qui || (f != nullptr && (f[0] == 'q' || f[0] == 'Q') && f[1] == 'u' && f[2] == 'i' && f[3] == 0);
    });
    return qui;
}

// �peu� reads as an adverb.
constexpr uint16_t kAdverbePeu = kAdverbe;

// The word over [debut, fin) as the text writes it, in lower case (ASCII
// and the accented letters of the pairs, whose capitals the text may give
// at a sentence's start): "" when no reading as written spans it.
std::string FormeEcrite(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    std::string forme;
    PourLecturesEcrites(debuts, nbJetons, debut, fin, [&](const Mot* m) {
        const char* f = m->DonneFormeTexte(nullptr, 0);
        if (forme.empty() && f != nullptr) forme = f;
    });
    for (char& c : forme) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '\xCB') c = '\x88';  // À
    }
    return forme;
}

// The start of the written word that ends at `fin` (-1: none, the sentence
// starts there).
int DebutMotAvant(Liste* const* debuts, int nbJetons, int fin)
{
    int debut = -1;
    PourLecturesEcritesAvant(debuts, nbJetons, fin, [&](const Mot* m) { debut = std::max(debut, m->DonneDebut()); });
    return debut;
}

// The end of the written word that starts at `debut` (-1: none).
int FinMotApres(Liste* const* debuts, int nbJetons, int debut)
{
    int fin = -1;
    PourLecturesEcrites(debuts, nbJetons, debut, -1, [&](const Mot* m) {
        if (fin < 0 || m->DonneFin() < fin) fin = m->DonneFin();
    });
    return fin;
}

// Whether the word from `debut` has readings as written and each passes
// `test` (every reading of it: another one would make the text's word
// sound), or one does.
template <class F>
bool ToutesLecturesA(Liste* const* debuts, int nbJetons, int debut, F&& test)
{
    bool une = false;
    bool toutes = true;
    PourLecturesEcrites(debuts, nbJetons, debut, -1, [&](const Mot* m) {
        une = true;
        toutes = toutes && test(m);
    });
    return une && toutes;
}

template <class F>
bool UneLectureA(Liste* const* debuts, int nbJetons, int debut, F&& test)
{
    bool trouve = false;
    PourLecturesEcrites(debuts, nbJetons, debut, -1, [&](const Mot* m) { trouve = trouve || test(m); });
    return trouve;
}

bool EstPronomPersonnel(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c >= 108 && c <= 113) || (c >= 146 && c <= 150);
}

bool EstInfinitif(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c == kVerbe || c == kAuxiliaire206 || c == kAuxiliaireAvoir) && (m->DonneModes() & kModeInfinitif) != 0;
}

// A reading the lexical stage laid for a confusion (analysis flag 1, or a
// variant of the confusable forms' pass, level 1 to 4): «trouvé» over
// «trouver». It is no reading as the text writes it.
bool EstLectureDeConfusion(const Mot* m)
{
    const uint8_t niveau = m->DonneNiveau();
    return m->ADrapeauAnalyse1() || (niveau >= 1 && niveau <= 4);
}

bool EstNomOuAdjectif(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return c == kNom || c == 46 || c == kAdjectif || c == 52;
}

bool CommenceParVoyelle(const char* f)
{
    if (f == nullptr) return true;
    const unsigned char c = static_cast<unsigned char>(f[0] | 0x20);
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y' || c == 'h' ||
           static_cast<unsigned char>(f[0]) >= 0x80;
}

// The word from `debut` is an infinitive past at most two clitics («a les
// entrer», «a en réécrire»): its readings as written are an infinitive
// (and perhaps a noun: «lire», «être»), no finite verb nor participle.
bool InfinitifApres(Liste* const* debuts, int nbJetons, int debut)
{
    int d = debut;
    for (int pas = 0; pas < 2 && d >= 0 && UneLectureA(debuts, nbJetons, d, EstPronomPersonnel); ++pas)
        d = FinMotApres(debuts, nbJetons, d);
    if (d < 0) return false;
    bool infinitif = false;
    const bool seul = ToutesLecturesA(debuts, nbJetons, d, [&](const Mot* m) {
        infinitif = infinitif || EstInfinitif(m);
        return EstInfinitif(m) || m->DonneCategorie() == kNom || EstLectureDeConfusion(m);
    });
    return infinitif && seul;
}

// Whether the word from `debut` has a finite verb among its readings as
// written that may be one there: a finite verb never follows the
// preposition «de» nor an article that is no pronoun («un», «une», «du»,
// «des», «au», «aux»), a possessive or demonstrative determiner that is
// only one («sa», «ses», «cette», «chaque»…, and «ce», «cet», whose verb
// would be «être», never a noun: «ce type»; not «son», which may stand for
// «sont», nor «ces», for «c’est», nor «leur», also a clitic), nor a
// preposition that is only one and takes a
// noun group («sous», «sans», «avec», «dans», «par», «pour», «sur»,
// «vers», «chez»; not «en», also a clitic before its verb: «il en
// forme»), so a word that also reads as a noun is that noun after them
// («le mot de passe», «une marche», «sous forme chiffrée»).
bool VerbeFiniPossible(Liste* const* debuts, int nbJetons, int debut)
{
    bool fini = false;
    bool nom = false;
    PourLecturesEcrites(debuts, nbJetons, debut, -1, [&](const Mot* m) {
        fini = fini || EstVerbeFini(m);
        nom = nom || m->DonneCategorie() == kNom;
    });
    if (!fini || !nom) return fini;
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debut);
    const std::string avant = debutAvant >= 0 ? FormeEcrite(debuts, nbJetons, debutAvant, debut) : std::string();
    static const char* const kAvantNom[] = {"de",   "d'",   "d\xD5", "un",  "une",  "du",  "des", "au",
                                            "aux",  "sous", "sans",   "avec", "dans", "par", "pour",
                                            "sur",  "vers", "chez", "sa",   "ma",  "ta",
                                            "ses",  "mes",  "tes",  "nos",  "vos", "notre",
                                            "votre", "cette", "chaque", "ce", "cet"};
    for (const char* a : kAvantNom)
        if (avant == a) return false;
    // «le», «la», «les» right after a preposition are articles, not the
    // clitics before a verb: a preposition takes an infinitive, never a
    // finite verb («dans le guide», «à la page», «pour les règles»).
    if (debutAvant > 0 && (avant == "le" || avant == "la" || avant == "les" || avant == "l'" || avant == "l\xD5")) {
        const int debutPreposition = DebutMotAvant(debuts, nbJetons, debutAvant);
        const std::string preposition =
            debutPreposition >= 0 ? FormeEcrite(debuts, nbJetons, debutPreposition, debutAvant) : std::string();
        static const char* const kPrepositions[] = {"de",   "\x88", "dans", "par", "pour", "sur",
                                                    "sous", "sans",  "avec", "vers", "chez"};
        for (const char* p : kPrepositions)
            if (preposition == p) return false;
    }
    return true;
}

// Whether no word of the sentence after `fin` has a finite verb among its
// readings as written that may be one there (VerbeFiniPossible; with
// `infinitif`, nor an infinitive): after a subject group that opens the
// sentence, the confused word is then the only place left for the
// clause's verb.
bool SansVerbeFiniApres(Liste* const* debuts, int nbJetons, int fin, bool infinitif = false)
{
    for (int i = fin; i < nbJetons; ++i) {
        bool inf = false;
        PourLecturesEcrites(debuts, nbJetons, i, -1,
                            [&](const Mot* m) { inf = inf || (infinitif && EstInfinitif(m)); });
        if (inf || VerbeFiniPossible(debuts, nbJetons, i)) return false;
    }
    return true;
}

// The sentence opens with a determiner and a noun that end at `fin` (the
// determiner makes it a noun whatever its other readings: «le bus») and
// closes with a final point: «Le repas et prêt.», not a title.
bool GroupeSujetEnTete(Liste* const* debuts, int nbJetons, int fin)
{
    const int debutNom = DebutMotAvant(debuts, nbJetons, fin);
    if (debutNom <= 0) return false;
    bool nom = false;
    PourLecturesEcrites(debuts, nbJetons, debutNom, fin,
                        [&](const Mot* m) { nom = nom || m->DonneCategorie() == kNom; });
    if (!nom) return false;
    const int debutDet = DebutMotAvant(debuts, nbJetons, debutNom);
    if (debutDet != 0) return false;
    bool determinant = false;
    PourLecturesEcrites(debuts, nbJetons, 0, debutNom,
                        [&](const Mot* m) { determinant = determinant || m->DonneCategorie() == kDeterminant; });
    if (!determinant) return false;
    const std::string point = FormeEcrite(debuts, nbJetons, nbJetons - 1, nbJetons);
    return point == "." || point == "!";
}

// Whether no word from `fin` up to the end of its clause has a finite verb
// among its readings as written: the clause ends at the sentence's end, a
// punctuation mark that bounds a clause, or a word that opens a
// subordinate or a relative clause, whose verb is its own («Ce type de
// fichier et essentiel lorsque vous travaillez.»).
bool SansVerbeFiniDansProposition(Liste* const* debuts, int nbJetons, int fin)
{
    for (int i = fin; i < nbJetons;) {
        const int f = FinMotApres(debuts, nbJetons, i);
        if (f <= i) {
            ++i;
            continue;
        }
        const std::string mot = FormeEcrite(debuts, nbJetons, i, f);
        if (OuvreSubordonnee(mot) || (BornePropositionAvant(mot) && mot != "et" && mot != "ou")) return true;
        if (VerbeFiniPossible(debuts, nbJetons, i)) return false;
        i = f;
    }
    return true;
}

// Whether the words before the comma at `virgule` are a phrase that opens
// the sentence before its clause and holds no verb: one to six words, the
// first read as a preposition or an adverb, none read as a finite verb
// that may be one there (VerbeFiniPossible) nor bounding or opening a
// clause («Par défaut, …», «Dans ce cas, …», «Dans la boîte de dialogue,
// …»). A clause before the comma («il ouvre le fichier, le dossier et
// fermé…» lists its objects) is no such phrase.
bool PhraseIntroductiveAvant(Liste* const* debuts, int nbJetons, int virgule)
{
    int mots = 0;
    for (int d = 0; d < virgule; ++mots) {
        const int f = FinMotApres(debuts, nbJetons, d);
        if (f <= d || f > virgule || mots >= 6) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot) || VerbeFiniPossible(debuts, nbJetons, d))
            return false;
        if (mots == 0 && !UneLectureA(debuts, nbJetons, d, [](const Mot* m) {
                const uint16_t c = m->DonneCategorie();
                return EstPreposition(m) || (c >= 35 && c <= 37);
            }))
            return false;
        d = f;
    }
    return mots > 0;
}

// The start of the clause whose subject group would end at `fin`: the
// sentence's start, or the word right after «si», «que», «lorsque»,
// «quand», «comme» or «puisque» (elided or not) that opens it, or after
// the comma that closes a phrase opening the sentence with no verb
// (PhraseIntroductiveAvant), at most eight words back and with no other
// punctuation between; -1 when none.
int DebutPropositionDuGroupe(Liste* const* debuts, int nbJetons, int fin)
{
    int d = fin;
    for (int pas = 0; pas < 9; ++pas) {
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) return d == fin ? -1 : 0;
        const std::string mot = FormeEcrite(debuts, nbJetons, avant, d);
        static const char* const kOuvrants[] = {"si",     "s'",      "s\xD5",   "que",        "qu'",
                                                "qu\xD5", "lorsque", "lorsqu'", "lorsqu\xD5", "quand",
                                                "comme",  "puisque", "puisqu'", "puisqu\xD5"};
        for (const char* o : kOuvrants)
            if (mot == o) return d == fin ? -1 : d;
        if (mot == "," && d != fin && PhraseIntroductiveAvant(debuts, nbJetons, avant)) return d;
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot)) return -1;
        d = avant;
    }
    return -1;
}

// The prepositions that open a complement inside a noun group («le compte
// d’utilisateur», «son usage par l’administrateur du système»).
bool PrepositionDuGroupe(const std::string& mot)
{
    static const char* const kPrepositions[] = {"de",   "d'",   "d\xD5", "par", "pour", "sur",
                                                "dans", "\x88", "au",    "aux", "en",   "avec"};
    for (const char* p : kPrepositions)
        if (mot == p) return true;
    return false;
}

// The sentence opens with a noun group that ends at `fin` and a final
// point closes it: GroupeSujetEnTete, or a determiner, then at most five
// words each read as a noun, an adjective, a participle, a determiner or
// «de» («Le premier compte d’utilisateur», «Ce type d’enregistrement»),
// the last one a noun, a word of it perhaps cited between guillemets that
// the group both opens and closes («La « distribution » et utilisée…»);
// or a proper noun alone («Debian»).
bool GroupeNominalEnTete(Liste* const* debuts, int nbJetons, int fin, int debutGroupe = 0)
{
    if (debutGroupe == 0 && GroupeSujetEnTete(debuts, nbJetons, fin)) return true;
    const std::string point = FormeEcrite(debuts, nbJetons, nbJetons - 1, nbJetons);
    if (point != "." && point != "!") return false;
    // A proper noun alone, each of its readings as written one, names the
    // subject as a noun group does («Debian et fourni avec…»).
    if (FinMotApres(debuts, nbJetons, debutGroupe) == fin &&
        ToutesLecturesA(debuts, nbJetons, debutGroupe, [](const Mot* m) { return m->DonneCategorie() == kNomPropre; }))
        return true;
    int debut = debutGroupe;
    int mots = 0;
    int guillemets = 0;
    bool nom = false;
    while (debut < fin) {
        const int finMot = FinMotApres(debuts, nbJetons, debut);
        if (finMot <= debut || finMot > fin) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, debut, finMot);
        if (mot == "\xC7" || mot == "\xC8") {
            if (mots == 0 || (mot == "\xC7" ? ++guillemets > 1 : --guillemets < 0)) return false;
            debut = finMot;
            continue;
        }
        if (++mots > 8) return false;
        bool determinant = false;
        bool groupe = false;
        nom = false;
        PourLecturesEcrites(debuts, nbJetons, debut, finMot, [&](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            determinant = determinant || c == kDeterminant;
            nom = nom || c == kNom || (mots > 1 && c == kNomPropre);
            groupe = groupe || c == kDeterminant || EstNomOuAdjectif(m) || EstParticipePasse(m) || c == kNomPropre;
        });
        if (mots == 1 ? !determinant : !(groupe || PrepositionDuGroupe(mot))) return false;
        debut = finMot;
    }
    return mots >= 2 && nom && guillemets == 0;
}

// The three words written from `debut` (empty past the sentence's end).
void TroisMotsApres(Liste* const* debuts, int nbJetons, int debut, std::string (&mots)[3])
{
    int d = debut;
    for (std::string& mot : mots) {
        const int f = d >= 0 && d < nbJetons ? FinMotApres(debuts, nbJetons, d) : -1;
        if (f <= d) break;
        mot = FormeEcrite(debuts, nbJetons, d, f);
        d = f;
    }
}

// The words from `debut` open a phrase that only the preposition «à»
// comes before, never a form of «avoir» (OuvreLocutionDeA: «l’aide de»,
// «lequel», «à travers»…); `nom` adds «l’avance» and «l’origine», which
// «avoir» takes after no subject only.
bool LocutionDeAApres(Liste* const* debuts, int nbJetons, int debut, bool nom)
{
    std::string mots[3];
    TroisMotsApres(debuts, nbJetons, debut, mots);
    return OuvreLocutionDeA(mots[0], mots[1], mots[2], nom);
}

// The other reading is a finite verb and the word before (past the clitics)
// is «il», «ils» or «on», which are subjects and nothing else: a subject
// clitic is followed by its verb, a clitic or the negation, never by «à»,
// «et», «son», «peu» or «on» («il et même possible», «ils son plus
// faciles»), whatever comes next. Not after a hyphen (an inverted subject,
// «dit-il et part») nor after a preposition; the verb's number must be the
// pronoun's («ils à» leaves it: «a» is not the verb «ils» takes).
bool SujetCliticAvant(Liste* const* debuts, int nbJetons, int debut, const Mot* lecture)
{
    bool y = false;
    const int avant = DebutAvantClitiques(debuts, nbJetons, debut, &y);
    if (!SujetPronomAvant(debuts, nbJetons, avant)) return false;
    const int debutPronom = DebutMotAvant(debuts, nbJetons, avant);
    const std::string pronom = FormeEcrite(debuts, nbJetons, debutPronom, avant);
    const uint16_t nombre = pronom == "ils" ? 2 : 1;
    return (pronom == "il" || pronom == "ils" || pronom == "on") && (lecture->DonneNombre() & nombre) != 0 &&
           (lecture->DonnePersonnes() & 4) != 0;
}

// A form of «avoir» right before the word at `debut`, past one word of the
// negation («vous n’avez pas a attendre»): «avoir» is never followed by
// its own finite form, so «a» there is the preposition («j’ai a faire»,
// «sans avoir a tout refaire», «il y avait a manger»). Not «a» itself (a doubled word, «il a a»), nor the noun
// «avoir» after a determiner («l’avoir a été remboursé»).
bool AvoirAvant(Liste* const* debuts, int nbJetons, int debut)
{
    static const char* const kFormes[] = {
        "avoir", "ai",    "as",   "avons",  "avez",  "ont",    "avais",  "avait",  "avions",  "aviez",  "avaient",
        "aurai", "auras", "aura", "aurons", "aurez", "auront", "aurais", "aurait", "aurions", "auriez", "auraient",
        "ayant", "eu",    "eue",  "eus",    "eues",  "aie",    "aies",   "ait",    "ayons",   "ayez",   "aient"};
    static const char* const kNegation[] = {"pas", "plus", "jamais", "rien", "gu\x8fre"};
    int debutMot = DebutMotAvant(debuts, nbJetons, debut);
    if (debutMot < 0) return false;
    std::string mot = FormeEcrite(debuts, nbJetons, debutMot, debut);
    for (const char* n : kNegation)
        if (mot == n) {
            const int avant = DebutMotAvant(debuts, nbJetons, debutMot);
            if (avant < 0) return false;
            mot = FormeEcrite(debuts, nbJetons, avant, debutMot);
            debutMot = avant;
            break;
        }
    bool forme = false;
    for (const char* f : kFormes) forme = forme || mot == f;
    if (!forme) return false;
    if (mot != "avoir") return true;
    bool determinant = false;
    PourLecturesEcritesAvant(debuts, nbJetons, debutMot,
                             [&](const Mot* m) { determinant = determinant || m->DonneCategorie() == kDeterminant; });
    return !determinant;
}

// Whether «est» at `debut` is the verb «être» rather than the noun of the
// cardinal point: the noun follows a determiner, a preposition («à l’est»,
// «vent d’est»), a hyphen or another cardinal point («nord-est», «sud
// est»); a word written «est» after none of them is the verb.
bool EstVerbeEst(Liste* const* debuts, int nbJetons, int debut)
{
    const int avant = DebutMotAvant(debuts, nbJetons, debut);
    if (avant < 0) return true;
    const std::string mot = FormeEcrite(debuts, nbJetons, avant, debut);
    if (mot.empty() || mot == "nord" || mot == "sud" || mot.back() == '-') return false;
    bool nom = false;
    PourLecturesEcrites(debuts, nbJetons, avant, debut, [&](const Mot* m) {
        nom = nom || (!EstLectureDeConfusion(m) && (m->DonneCategorie() == kDeterminant || EstPreposition(m)));
    });
    return !nom;
}

// Whether the words of the clause before `debut` already hold its finite
// verb, so that a finite verb right after them would have no subject: «il
// faut le faire a la main», «ils sont configurés a l’aide de…», «vous
// devriez confier ce travail a quelqu’un», «il ressemble a un arbre». The
// clause runs back to the sentence's start, a punctuation mark or a
// coordinating conjunction («il est parti et son frère a pleuré» opens a
// clause at «et»). Its verb is a word whose readings as written are all
// finite verbs (a noun that is also a verb, «le livre», «la marche», is no
// evidence), before the word right before `debut` or that word itself. The
// clause must hold no word that opens a subordinate or a relative clause
// («ce que je veux faire a un sens», «celui qui donne des droits a tort»,
// «le fait qu’il parte a un coût»): the finite verb seen may be that
// clause's, and the word at `debut` the main one. The word right before
// `debut` is no pronoun, determiner, preposition, conjunction nor
// punctuation («il y a», «il le a» are other readings), and the clause
// does not open with an infinitive or a «de» before one that could be its
// subject («partir a un coût», «l’idée de partir a du sens»): a finite
// verb stands before any infinitive the clause holds. `ouverture`, when
// given, receives the word or mark the clause opens after ("" at the
// sentence's start).
// `relative` lets the walk go on past a relative «qui» whose own finite
// verb it has seen: the relative's verb is then no evidence, but a finite
// verb before its antecedent, in the clause that runs back from «qui», is
// the main one, so the word at `debut` has no subject left («ce sont des
// fichiers qui contiennent des réglages est des préférences»; not «le
// fichier qui contient les réglages est le bon», whose main clause holds
// no verb before «qui», nor «il dit que le fichier qui…», opened by
// «que»). «qui» right after a preposition or with no verb of its own
// between it and `debut` («il demande qui est là») stops the walk.
// `large` widens the walk for the preposition «à» in place of «a»: the
// word right before `debut` may be a past participle («il est arrivé a la
// gare», «le livre est écrit a la main»: «avoir» after a participle would
// need a subject between), and «est» counts as the clause's verb though
// it is also the noun of the cardinal point, where the word before it
// cannot open that noun (EstVerbeEst).
bool VerbeDeProposition(Liste* const* debuts, int nbJetons, int debut, std::string* ouverture = nullptr,
                        bool large = false, bool relative = false)
{
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debut);
    if (debutAvant < 0) return false;
    bool refuse = false;
    PourLecturesEcrites(debuts, nbJetons, debutAvant, debut, [&](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        if (EstLectureDeConfusion(m)) return;
        if (large && EstParticipePasse(m)) return;
        if ((c >= 108 && c <= 150) || c == kDeterminant || EstPreposition(m) || (c >= 157 && c <= 170) || c >= 180)
            refuse = true;
    });
    if (refuse) return false;
    // The walk stops at the clause's start; a clause longer than it goes
    // is left unjudged (a subordinate's opening word may lie beyond).
    bool verbe = false;
    bool infinitif = false;
    for (int fin = debut, pas = 0; fin > 0; ++pas) {
        if (pas == 24) return false;
        const int d = DebutMotAvant(debuts, nbJetons, fin);
        if (d < 0) break;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, fin);
        if (BornePropositionAvant(mot)) {
            if (ouverture != nullptr) *ouverture = mot;
            break;
        }
        if (relative && mot == "qui" && verbe && !infinitif && d > 0 &&
            !UneLectureA(debuts, nbJetons, DebutMotAvant(debuts, nbJetons, d), EstPreposition)) {
            // The relative's verb seen: the walk goes on for the main one.
            relative = false;
            verbe = false;
            fin = d;
            continue;
        }
        if (OuvreSubordonnee(mot)) return false;
        bool une = false;
        bool fini = true;
        bool inf = false;
        bool majuscule = false;
        PourLecturesEcrites(debuts, nbJetons, d, fin, [&](const Mot* m) {
            if (EstLectureDeConfusion(m)) return;
            une = true;
            fini = fini && EstVerbeFini(m);
            inf = inf || EstInfinitif(m);
            const char* f = m->DonneFormeTexte(nullptr, 0);
            majuscule = majuscule || (f != nullptr && f[0] >= 'A' && f[0] <= 'Z');
        });
        if (large && une && !fini && mot == "est" && EstVerbeEst(debuts, nbJetons, d)) fini = true;
        // A capitalised word past the sentence's start names something (a
        // label, a title: «l’option Conserve le format est cochée»), it is
        // no evidence of the clause's verb.
        if (une && fini && (!majuscule || d == 0)) verbe = true;
        // Walking back: an infinitive seen with no finite verb before it
        // (yet) may head the subject; a finite verb before it clears it.
        if (inf) infinitif = true;
        if (une && fini) infinitif = false;
        fin = d;
    }
    return verbe && !infinitif;
}

// Whether the word at `debutAvant` is the only word after the determiner
// that opens the sentence, the word from `fin` no noun: the determiner
// makes the word its noun whatever its other readings («La porte et
// fermée.»: «porte» is also an adjective, «la veine porte»), and the word
// after «et» cannot be a second noun of a coordination («le noir et
// blanc»).
bool NomSeulApresDeterminant(Liste* const* debuts, int nbJetons, int debutAvant, int fin)
{
    bool determinant = false;
    PourLecturesEcrites(debuts, nbJetons, 0, debutAvant,
                        [&](const Mot* m) { determinant = determinant || m->DonneCategorie() == kDeterminant; });
    return determinant && DebutMotAvant(debuts, nbJetons, debutAvant) == 0 &&
           !UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return m->DonneCategorie() == kNom; });
}

// The word after «et» opens a second subject or clause: a subject pronoun,
// a stressed one, «que» or «quoi» («ce qu’il et elle pensent», «quoiqu’il
// et quoi qu’il»). The verb «est» takes an attribute, never one of these,
// so «il et» before them is a coordination.
bool CoordinationApres(const std::string& motApres)
{
    static const char* const kMots[] = {"il",   "elle", "ils", "elles", "on",  "je",  "tu",   "nous",
                                        "vous", "lui",  "moi", "toi",   "eux", "que", "qu'",  "qu\xD5",
                                        "quoi", "qui",  "si",  "comme", "ce",  "c'",  "c\xD5"};
    for (const char* m : kMots)
        if (motApres == m) return true;
    return false;
}

// A number written in figures or in words, from one to twelve.
bool EstNombreEcrit(const std::string& mot)
{
    if (mot.empty()) return false;
    bool chiffres = true;
    for (char c : mot) chiffres = chiffres && c >= '0' && c <= '9';
    if (chiffres) return true;
    static const char* const kNombres[] = {"un",   "une",  "deux", "trois", "quatre", "cinq", "six",
                                           "sept", "huit", "neuf", "dix",   "onze",   "douze"};
    for (const char* n : kNombres)
        if (mot == n) return true;
    return false;
}

// Whether `preposition`, the word after the confused word at `debut`, is
// one that opens a group of places, means or times and also opens one of
// the five words before, none of them a finite verb nor a clause's bound.
// With `de`, «de» and «d’» (either written for the other) are known too.
bool PrepositionRepetee(Liste* const* debuts, int nbJetons, int debut, const std::string& preposition, bool de = false)
{
    static const char* const kPrepositions[] = {"\x88", "avec", "dans", "par",  "pour",
                                                "sur",  "sous", "chez", "vers", "sans"};
    const auto estDe = [](const std::string& mot) { return mot == "de" || mot == "d'" || mot == "d\xD5"; };
    bool connue = de && estDe(preposition);
    for (const char* p : kPrepositions) connue = connue || preposition == p;
    if (!connue) return false;
    int fin = debut;
    for (int pas = 0; pas < 6; ++pas) {
        const int d = DebutMotAvant(debuts, nbJetons, fin);
        if (d < 0) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, fin);
        if (mot == preposition || (de && estDe(mot) && estDe(preposition))) return pas > 0;
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot) ||
            UneLectureA(debuts, nbJetons, d, [](const Mot* m) { return EstVerbeFini(m); }))
            return false;
        fin = d;
    }
    return false;
}

bool EstPronomSujetEcrit(const std::string& mot)
{
    static const char* const kPronoms[] = {"je", "j'",   "j\xD5", "tu",  "il",   "elle",
                                           "on", "nous", "vous",  "ils", "elles"};
    for (const char* p : kPronoms)
        if (mot == p) return true;
    return false;
}

// Whether the words before `debut` are a finite form of «savoir» or
// «ignorer», or of «se demander» with its clitic, past «pas», «plus»,
// «jamais» or «bien», after its own subject pronoun (past «ne» and the
// clitic), that pronoun not `sujetApres`. Verbs that also take a plain
// object or none («voir», «comprendre», «demander» alone) coordinate a
// second clause as often («nous nous voyons ou vous vous trompez», «il
// demande ou elle répond»).
bool VerbeQuiInterrogeAvant(Liste* const* debuts, int nbJetons, int debut, const std::string& sujetApres)
{
    static const char* const kFormes[] = {"sais",     "sait",    "savons",   "savez",    "savent",
                                          "savais",   "savait",  "savaient", "ignore",   "ignores",
                                          "ignorons", "ignorez", "ignorent", "ignorais", "ignorait"};
    static const char* const kDemander[] = {"demande",   "demandes",  "demandons", "demandez",
                                            "demandent", "demandais", "demandait"};
    int fin = debut;
    int d = DebutMotAvant(debuts, nbJetons, fin);
    std::string mot = d >= 0 ? FormeEcrite(debuts, nbJetons, d, fin) : std::string();
    if (mot == "pas" || mot == "plus" || mot == "jamais" || mot == "bien") {
        fin = d;
        d = DebutMotAvant(debuts, nbJetons, fin);
        mot = d >= 0 ? FormeEcrite(debuts, nbJetons, d, fin) : std::string();
    }
    bool forme = false;
    for (const char* f : kFormes) forme = forme || mot == f;
    bool demander = false;
    for (const char* f : kDemander) demander = demander || mot == f;
    if (!forme && !demander) return false;
    bool clitique = false;
    for (int pas = 0; pas < 3; ++pas) {
        fin = d;
        d = DebutMotAvant(debuts, nbJetons, fin);
        if (d < 0) return false;
        mot = FormeEcrite(debuts, nbJetons, d, fin);
        if (mot == "ne" || mot == "n'" || mot == "n\xD5") continue;
        if (mot == "me" || mot == "m'" || mot == "m\xD5" || mot == "te" || mot == "t'" || mot == "t\xD5" ||
            mot == "se" || mot == "s'" || mot == "s\xD5" ||
            (demander && !clitique && (mot == "nous" || mot == "vous"))) {
            clitique = true;
            continue;
        }
        return EstPronomSujetEcrit(mot) && mot != sujetApres && (!demander || clitique);
    }
    return false;
}

// The mark that closes `mot` when it opens a pair (brackets, guillemets),
// "" when it opens none; `ferme` tells whether it closes one.
std::string FermantDe(const std::string& mot, bool* ferme)
{
    *ferme = mot == ")" || mot == "]" || mot == "\xC8" || mot == "\xD3";
    if (mot == "(") return ")";
    if (mot == "[") return "]";
    if (mot == "\xC7") return "\xC8";
    if (mot == "\xD2") return "\xD3";
    return std::string();
}

// Whether the word over [debut, fin) stands inside brackets or guillemets
// opened before it in the sentence, and the words after it up to the mark
// that closes them (one word at least; a pair nested there is a citation,
// left unread) hold no finite verb nor infinitive: a relative clause would
// end there without its verb («(encore appelé « patch » où rustine)»,
// «« réception SMTP où fetchmail »»), the conjunction's second term does.
// A comma between the marks makes a list of the words themselves
// («(et, ou, où, si, que)»): no choice there.
bool SansVerbeAvantFermant(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    std::string fermant;
    int profondeur = 0;
    for (int d = debut, pas = 0; pas < 40 && fermant.empty(); ++pas) {
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) return false;
        bool ferme = false;
        const std::string precedent = FormeEcrite(debuts, nbJetons, avant, d);
        if (profondeur == 0 && precedent == ",") return false;
        const std::string f = FermantDe(precedent, &ferme);
        if (ferme) ++profondeur;
        if (!f.empty() && profondeur-- == 0) fermant = f;
        d = avant;
    }
    if (fermant.empty()) return false;
    int mots = 0;
    profondeur = 0;
    for (int i = fin; i < nbJetons;) {
        const int f = FinMotApres(debuts, nbJetons, i);
        if (f <= i) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, i, f);
        bool ferme = false;
        const bool ouvre = !FermantDe(mot, &ferme).empty();
        if (profondeur == 0 && mot == fermant) return mots > 0;
        if (ouvre) {
            ++profondeur;
        } else if (ferme) {
            if (--profondeur < 0) return false;
        } else if (profondeur == 0) {
            if (mot == "." || mot == "?" || mot == "!" || mot == ";" || mot == ":" || mot == ",") return false;
            if (VerbeFiniPossible(debuts, nbJetons, i) || UneLectureA(debuts, nbJetons, i, EstInfinitif)) return false;
            ++mots;
        }
        i = f;
    }
    return false;
}

// Whether the word from `debut` is an infinitive in «-er» that the lexical
// stage read as the participle only: no reading as written starts there,
// and a participle it laid over the word at no distance («oublié» over
// «oublier» after «a») is written in «-er» in the text.
bool InfinitifLuParticipe(Liste* const* debuts, int nbJetons, int debut)
{
    if (debut < 0 || debut >= nbJetons || debuts[debut] == nullptr) return false;
    bool exacte = false;
    bool participe = false;
    for (const Cellule* c = debuts[debut]->Debut; c != nullptr; c = c->suivant) {
        const auto* n = static_cast<const SArbre*>(c->donnee);
        const Mot* m = n != nullptr && n->DonneNbFils() == 0 ? n->DonneNoyau() : nullptr;
        if (m == nullptr || m->DonneDebut() != debut) continue;
        if (m->DonneEcart() == 0 && !EstPropositionDeLecture(m)) exacte = true;
        if (m->DonneEcart() != 0 || !EstParticipePasse(m) || !EstLectureDeConfusion(m)) continue;
        const char* f = m->DonneFormeTexte(nullptr, 0);
        const std::size_t l = f != nullptr ? std::char_traits<char>::length(f) : 0;
        participe = participe || (l > 2 && f[l - 2] == 'e' && f[l - 1] == 'r');
    }
    return participe && !exacte;
}

// Whether «est» stands between a plural noun and a plural determiner:
// every reading as written of the word before (at `debutAvant`) is a
// plural noun, adjective or participle, one a noun, none of them singular
// («fichiers», «données»; not «temps», «prix»), and the word after (at
// `fin`, `motApres`) opens a plural group («les», «des», «ces», «aux»,
// «d’autres»…). «être» in the singular agrees with no plural noun right
// before it, and a subject further back takes a plural group as attribute
// rarely («le problème est les fichiers» has no plural noun before «est»):
// the conjunction joins the two groups («tous les fichiers est les
// réglages»). «des plus», «des moins», «des mieux» open the attribute's
// set phrase («le choix des couleurs est des plus simples»).
bool EntreDeuxGroupesPluriels(Liste* const* debuts, int nbJetons, int debutAvant, int fin, const std::string& motApres)
{
    if (debutAvant < 0) return false;
    bool nom = false;
    const bool pluriel = ToutesLecturesA(debuts, nbJetons, debutAvant, [&](const Mot* m) {
        if (EstLectureDeConfusion(m)) return true;
        nom = nom || m->DonneCategorie() == kNom;
        return (EstNomOuAdjectif(m) || EstParticipePasse(m)) && (m->DonneNombre() & kNombreSingulier) == 0 &&
               (m->DonneNombre() & kNombrePluriel) != 0;
    });
    if (!pluriel || !nom) return false;
    // «une des raisons est les coûts»: the plural noun names the set the
    // singular subject is taken from.
    const int debutDe = DebutMotAvant(debuts, nbJetons, debutAvant);
    const std::string de = debutDe >= 0 ? FormeEcrite(debuts, nbJetons, debutDe, debutAvant) : std::string();
    const int debutUn = debutDe >= 0 ? DebutMotAvant(debuts, nbJetons, debutDe) : -1;
    const std::string un = debutUn >= 0 ? FormeEcrite(debuts, nbJetons, debutUn, debutDe) : std::string();
    if ((de == "des" || de == "d'" || de == "d\xD5" || de == "de") &&
        (un == "un" || un == "une" || un == "chacun" || un == "chacune" || un == "aucun" || un == "aucune" ||
         un == "plupart"))
        return false;
    // «le problème des utilisateurs est les mises à jour»: the plural noun
    // is the complement of a singular head, the subject of «être».
    if ((de == "des" || de == "d'" || de == "d\xD5" || de == "de" || de == "du") && debutUn >= 0 &&
        ToutesLecturesA(debuts, nbJetons, debutUn, [](const Mot* m) {
            return EstLectureDeConfusion(m) || (EstNomOuAdjectif(m) && (m->DonneNombre() & kNombrePluriel) == 0 &&
                                                (m->DonneNombre() & kNombreSingulier) != 0);
        }))
        return false;
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    const int finSuivant = finApres > fin ? FinMotApres(debuts, nbJetons, finApres) : -1;
    const std::string suivant =
        finSuivant > finApres ? FormeEcrite(debuts, nbJetons, finApres, finSuivant) : std::string();
    static const char* const kOuvrants[] = {"les", "des", "ces",   "mes",       "tes",      "ses",
                                            "nos", "vos", "leurs", "plusieurs", "quelques", "aux"};
    bool groupe = false;
    for (const char* o : kOuvrants) groupe = groupe || motApres == o;
    groupe = groupe || ((motApres == "d'" || motApres == "d\xD5") && suivant == "autres");
    return groupe && !(motApres == "des" && (suivant == "plus" || suivant == "moins" || suivant == "mieux"));
}

// Whether the words after «où», from `fin`, are one of the set phrases in
// which the relative goes without a verb of its own: «où bon me (te, lui,
// nous, vous, leur) semble» (any tense of «sembler»), and «où nécessaire»,
// «où possible», «où utile» closing their clause («dans les cas où
// nécessaire, relancez»). The conjunction does not join a noun to these:
// «bon» is then followed by its pronoun and verb, and a lone adjective of
// need after a noun group is the elliptic relative's.
bool LocutionRelativeSansVerbe(Liste* const* debuts, int nbJetons, int fin)
{
    const int f1 = FinMotApres(debuts, nbJetons, fin);
    if (f1 <= fin) return false;
    const std::string mot1 = FormeEcrite(debuts, nbJetons, fin, f1);
    const int f2 = FinMotApres(debuts, nbJetons, f1);
    const std::string mot2 = f2 > f1 ? FormeEcrite(debuts, nbJetons, f1, f2) : std::string();
    if (mot1 == "bon") {
        static const char* const kPronoms[] = {"me", "te", "lui", "nous", "vous", "leur"};
        bool pronom = false;
        for (const char* p : kPronoms) pronom = pronom || mot2 == p;
        const int f3 = pronom ? FinMotApres(debuts, nbJetons, f2) : -1;
        const std::string mot3 = f3 > f2 ? FormeEcrite(debuts, nbJetons, f2, f3) : std::string();
        return pronom && mot3.rfind("sembl", 0) == 0;
    }
    if (mot1 !=
            "n\x8e"
            "cessaire" &&
        mot1 != "possible" && mot1 != "utile")
        return false;
    return f2 <= f1 || mot2 == "," || mot2 == "." || mot2 == ";" || mot2 == ")" || mot2 == ":";
}

// Whether «où», ending at `fin`, stands between two terms each closed or
// opened by guillemets or brackets («« Insérer » où « Copier »», «(texte)
// où (image)»), the clause after the second one holding no finite verb: a
// relative that opens on a cited name goes on with its verb («le menu
// « Fichier » où « Ouvrir » se trouve»), the conjunction joins two names.
bool EntreDeuxCitations(Liste* const* debuts, int nbJetons, const std::string& motAvant, int fin)
{
    bool ferme = false;
    FermantDe(motAvant, &ferme);
    if (!ferme) return false;
    int d = fin;
    const int f = FinMotApres(debuts, nbJetons, d);
    if (f <= d) return false;
    const std::string fermant = FermantDe(FormeEcrite(debuts, nbJetons, d, f), &ferme);
    if (fermant.empty()) return false;
    // The second term, up to its closing mark (at most twelve words; a
    // pair of the same marks nested in it is passed over with it).
    int profondeur = 0;
    const std::string ouvrant = FormeEcrite(debuts, nbJetons, d, f);
    for (int pas = 0; pas < 14; ++pas) {
        const int suite = FinMotApres(debuts, nbJetons, d);
        if (suite <= d) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, suite);
        d = suite;
        if (mot == ouvrant) ++profondeur;
        if (mot == fermant && --profondeur == 0) return SansVerbeFiniDansProposition(debuts, nbJetons, d);
    }
    return false;
}

// The end of the adverb that may stand between «être» and its attribute,
// the word from `debut` (`finMot` its end, `mot` as written): an adverb in
// «-ment» none of whose readings is a noun, an adjective, a participle, a
// verb nor a determiner («et normalement créé»), or one of the adverbs of
// degree and frequency that qualify an attribute, whatever other readings
// the lexicon gives them («et souvent modifié», «et assez lent», «et très
// utile»), or of time and consequence that stand between «être» and its
// participle and that «et» does not take before a bare participle in a
// list («et alors redémarré», «et ensuite affiché», «et maintenant
// activé», «et bien configuré»; not «enfin», «aussi», «encore», which
// close a list), and the conjunction «donc», which «être» takes before its
// attribute as often as «et» before a second participle («le serveur et
// donc arrêté»: the clause around weighs it); `debut` when none stands
// there.
int FinAdverbeAvantAttribut(Liste* const* debuts, int nbJetons, int debut, int finMot, const std::string& mot)
{
    if (finMot <= debut) return debut;
    static const char* const kAdverbes[] = {"souvent",    "assez",   "tr\x8fs",  "trop",  "toujours",
                                            "d\x8ej\x88", "parfois", "rarement", "alors", "ensuite",
                                            "maintenant", "bien",    "donc"};
    for (const char* a : kAdverbes)
        if (mot == a) return finMot;
    if (mot.size() > 4 && mot.compare(mot.size() - 4, 4, "ment") == 0 &&
        ToutesLecturesA(debuts, nbJetons, debut, [](const Mot* m) {
            return !EstNomOuAdjectif(m) && !EstParticipePasse(m) && !EstVerbeFini(m) && !EstInfinitif(m) &&
                   m->DonneCategorie() != kDeterminant;
        }))
        return finMot;
    return debut;
}

// The incise between commas that ends right before `debut`: the start of
// its opening comma when one to six words stand between the commas, none
// a clause's bound, a word that opens a subordinate nor a possible finite
// verb (VerbeFiniPossible), and the first one sets a circumstance: a
// preposition that is no adjective nor participle, «même», «une fois», a
// linking adverb or an adverb in «-ment» («Le paquet, même après sa mise
// à jour, et configuré…», «Cette option, par défaut, et désactivée.»,
// «Le disque, une fois formaté, et prêt.»). An incise that opens with a
// participle or an adjective is an apposition that «et» may extend («Le
// fichier, modifié hier, et enregistré sous un autre nom…»): -1 then, and
// when no such incise stands there.
int DebutInciseAvant(Liste* const* debuts, int nbJetons, int debut)
{
    const int debutFermante = DebutMotAvant(debuts, nbJetons, debut);
    if (debutFermante < 0 || FormeEcrite(debuts, nbJetons, debutFermante, debut) != ",") return -1;
    int d = debutFermante;
    for (int mots = 0; mots <= 6; ++mots) {
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) return -1;
        const std::string mot = FormeEcrite(debuts, nbJetons, avant, d);
        if (mot == ",") {
            if (mots == 0) return -1;
            const int finPremier = FinMotApres(debuts, nbJetons, d);
            if (finPremier <= d) return -1;
            const std::string premier = FormeEcrite(debuts, nbJetons, d, finPremier);
            static const char* const kOuvrants[] = {"m\x90me",   "toutefois", "cependant", "pourtant",
                                                    "n\x8e"
                                                    "anmoins",
                                                    "alors",     "ensuite",   "donc"};
            for (const char* o : kOuvrants)
                if (premier == o) return avant;
            if (premier == "une") {
                const int finFois = FinMotApres(debuts, nbJetons, finPremier);
                return finFois > finPremier && FormeEcrite(debuts, nbJetons, finPremier, finFois) == "fois" ? avant
                                                                                                            : -1;
            }
            const bool preposition =
                UneLectureA(debuts, nbJetons, d, EstPreposition) && !UneLectureA(debuts, nbJetons, d, [](const Mot* m) {
                    return m->DonneCategorie() == kAdjectif || EstParticipePasse(m);
                });
            const bool adverbe = FinAdverbeAvantAttribut(debuts, nbJetons, d, finPremier, premier) == finPremier &&
                                 premier.size() > 4 && premier.compare(premier.size() - 4, 4, "ment") == 0;
            return preposition || adverbe ? avant : -1;
        }
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot) || VerbeFiniPossible(debuts, nbJetons, avant))
            return -1;
        d = avant;
    }
    return -1;
}

// «en cours» and a complement («en cours de réalisation», «en cours
// d’utilisation»), from `debut`: the phrase is an attribute of «être»
// («le fichier est en cours d’utilisation»); the conjunction joins it to
// an adjective or another phrase of state only («terminés et en cours»),
// never to a bare noun group.
bool EnCoursApres(Liste* const* debuts, int nbJetons, int debut)
{
    std::string mots[3];
    TroisMotsApres(debuts, nbJetons, debut, mots);
    return mots[0] == "en" && mots[1] == "cours" && (mots[2] == "de" || mots[2] == "d'" || mots[2] == "d\xD5");
}

// A determiner that opens the noun group «être» takes as attribute after
// «qui» («qui et le nom complet»).
bool AttributNominalApresEt(const std::string& motApres)
{
    static const char* const kDeterminants[] = {"le", "la", "l'", "l\xD5", "les", "un", "une", "des", "du"};
    for (const char* d : kDeterminants)
        if (motApres == d) return true;
    return false;
}

// The attribute after «et» agrees with the subject's determiner, not with
// the adjective before «et» (AttributDUnAutreNombre; the et/est block
// before AppuiLocalHomophone).
bool AttributDUnAutreNombre(Liste* const* debuts, int nbJetons, int debutAvant, int attribut, int debutGroupe);

// What follows «et» at `fin` is what «être» takes and the conjunction
// cannot join to the subject group before it (its last word at
// `debutAvant`, the group opening its clause at `debutGroupe`), the clause
// holding no other finite verb (SansVerbeFiniDansProposition):
// - an adjective or a participle, past an adverb in «-ment», its other
//   readings nouns, or finite verbs when no object follows it («Le fichier
//   et vide.», «Si le disque et plein, …»; «il lave et vide la corbeille»
//   has a pronoun subject, «le chat boit et vide sa gamelle» a verb before);
//   the noun before «et» is no adjective («le chat noir et blanc»), unless
//   it is the only word of the determiner that opens the sentence and no
//   noun follows (NomSeulApresDeterminant);
// - «le», «la» or «les» and a superlative, «meilleur», «pire», or «plus»,
//   «moins» and an adjective, closing the clause («Cette solution et la
//   meilleure.»; «le pain et la meilleure confiture» joins a second noun,
//   and so may «la meilleure des confitures»);
// - «un» or «une» and a noun that more words of its group follow, in a
//   clause that opens the sentence («Le système Debian et un système
//   libre.»; «Le fichier et un dossier.» may list two things, and «un
//   autre» names one); a noun that is also a finite verb, when no object
//   opens after it («Cet outil et un programme libre.»).
bool AttributApresEt(Liste* const* debuts, int nbJetons, int debutAvant, int fin, int debutGroupe)
{
    const auto motDe = [&](int d, int* f) {
        *f = d >= 0 && d < nbJetons ? FinMotApres(debuts, nbJetons, d) : -1;
        return *f > d ? FormeEcrite(debuts, nbJetons, d, *f) : std::string();
    };
    int finApres = 0;
    const std::string motApres = motDe(fin, &finApres);
    if (motApres.empty()) return false;
    if (motApres == "le" || motApres == "la" || motApres == "les") {
        int finSuperlatif = 0;
        const std::string superlatif = motDe(finApres, &finSuperlatif);
        bool sup = superlatif == "meilleur" || superlatif == "meilleure" || superlatif == "meilleurs" ||
                   superlatif == "meilleures" || superlatif == "pire" || superlatif == "pires";
        if (!sup && (superlatif == "plus" || superlatif == "moins")) {
            const int debutAdjectif = finSuperlatif;
            sup = !motDe(debutAdjectif, &finSuperlatif).empty() &&
                  UneLectureA(debuts, nbJetons, debutAdjectif,
                              [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipePasse(m); }) &&
                  ToutesLecturesA(debuts, nbJetons, debutAdjectif, [](const Mot* m) {
                      return m->DonneCategorie() == kAdjectif || EstParticipePasse(m) || m->DonneCategorie() == kNom;
                  });
        }
        if (!sup) return false;
        int finSuite = 0;
        const std::string suite = motDe(finSuperlatif, &finSuite);
        return (suite == "." || suite == "!" || suite == ",") &&
               SansVerbeFiniDansProposition(debuts, nbJetons, finSuperlatif);
    }
    if (motApres == "un" || motApres == "une") {
        int finNom = 0;
        const std::string nom = motDe(finApres, &finNom);
        int finSuite = 0;
        const std::string suite = motDe(finNom, &finSuite);
        // A noun that is also a finite verb («un programme», «une
        // commande») is the noun when no object opens after it: the word
        // after reads as no determiner, pronoun nor proper noun («Cet outil
        // et un programme libre.»).
        const bool verbe = UneLectureA(debuts, nbJetons, finApres, [](const Mot* m) { return EstVerbeFini(m); });
        const bool objet = UneLectureA(debuts, nbJetons, finNom, [](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            return c == kDeterminant || (c >= 108 && c <= 150) || c == kNomPropre;
        });
        return debutGroupe == 0 && !nom.empty() && nom != "autre" && nom != "seul" && nom != "seule" &&
               UneLectureA(debuts, nbJetons, finApres, [](const Mot* m) { return m->DonneCategorie() == kNom; }) &&
               (!verbe || !objet) && !suite.empty() && !BornePropositionAvant(suite) &&
               SansVerbeFiniDansProposition(debuts, nbJetons, finApres);
    }
    // «en cours de…» as the attribute, the word before no adjective nor
    // participle it would be coordinated with.
    if (EnCoursApres(debuts, nbJetons, fin)) {
        const int finEn = FinMotApres(debuts, nbJetons, fin);
        const int finCours = finEn > fin ? FinMotApres(debuts, nbJetons, finEn) : -1;
        return finCours > finEn && SansVerbeFiniDansProposition(debuts, nbJetons, finCours) &&
               !UneLectureA(debuts, nbJetons, debutAvant,
                            [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipePasse(m); });
    }
    const int finAdverbe = FinAdverbeAvantAttribut(debuts, nbJetons, fin, finApres, motApres);
    int finAttribut = 0;
    if (motDe(finAdverbe, &finAttribut).empty()) return false;
    const auto attribut = [](const Mot* m) { return EstParticipePasse(m) || m->DonneCategorie() == kAdjectif; };
    if (!UneLectureA(debuts, nbJetons, finAdverbe, attribut) ||
        !ToutesLecturesA(debuts, nbJetons, finAdverbe, [&](const Mot* m) {
            return attribut(m) || m->DonneCategorie() == kNom || EstVerbeFini(m) || EstPreposition(m) ||
                   EstLectureDeConfusion(m);
        }))
        return false;
    // A finite verb among its readings would take an object next: only a
    // punctuation mark or a preposition may follow the attribute then. The
    // subject before «et» is of the third person: a finite reading of
    // another person only («pris», «je pris») is no verb it takes.
    if (UneLectureA(debuts, nbJetons, finAdverbe,
                    [](const Mot* m) { return EstVerbeFini(m) && (m->DonnePersonnes() & 4) != 0; })) {
        int finSuite = 0;
        const std::string suite = motDe(finAttribut, &finSuite);
        if (!suite.empty() && !BornePropositionAvant(suite) && !UneLectureA(debuts, nbJetons, finAttribut, EstPreposition) &&
            UneLectureA(debuts, nbJetons, finAttribut, [](const Mot* m) {
                const uint16_t c = m->DonneCategorie();
                return c == kDeterminant || (c >= 108 && c <= 150) || c == kNom || c == kNomPropre || c == kAdjectif;
            }))
            return false;
    }
    if (!SansVerbeFiniDansProposition(debuts, nbJetons, finAttribut)) return false;
    // Right after «de», the word is the noun of a complement, not an
    // epithet that «et» would join to a second one («le compte
    // d’utilisateur et normalement créé»).
    const int debutAvantAvant = DebutMotAvant(debuts, nbJetons, debutAvant);
    const std::string motAvantAvant =
        debutAvantAvant >= 0 ? FormeEcrite(debuts, nbJetons, debutAvantAvant, debutAvant) : std::string();
    // So after «du», «des», «de la», «de l’» («l’identifiant de
    // l’utilisateur et habituellement choisi»).
    const int debutDe = debutAvantAvant >= 0 ? DebutMotAvant(debuts, nbJetons, debutAvantAvant) : -1;
    const std::string de = debutDe >= 0 ? FormeEcrite(debuts, nbJetons, debutDe, debutAvantAvant) : std::string();
    const bool apresDe = motAvantAvant == "de" || motAvantAvant == "d'" || motAvantAvant == "d\xD5" ||
                         motAvantAvant == "du" || motAvantAvant == "des" ||
                         ((motAvantAvant == "la" || motAvantAvant == "l'" || motAvantAvant == "l\xD5") && de == "de");
    const bool complement =
        apresDe && UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->DonneCategorie() == kNom; });
    return complement ||
           !UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->DonneCategorie() == kAdjectif; }) ||
           (debutGroupe == 0 && NomSeulApresDeterminant(debuts, nbJetons, debutAvant, finAdverbe)) ||
           AttributDUnAutreNombre(debuts, nbJetons, debutAvant, finAdverbe, debutGroupe);
}

// The possessive «sa» for «ça», «près» and «prêt», «voir» for «voire»
// (their block follows AppuiLocalHomophone).
bool AppuiSaPresPret(Liste* const* debuts, int nbJetons, const Mot* lecture);
bool AppuiCesPourSesOuSesPourCes(Liste* const* debuts, int nbJetons, const Mot* lecture);
// --- «ou» / «où» and «ce» / «se»: the clause the confused word opens ---

// «où» before a stretch with no verb up to the mark that bounds it (its
// block comes before EstPrepositionEcrite).
bool OuSansPropositionJusquABorne(Liste* const* debuts, int nbJetons, int debutAvant, int fin);
// «savoir» inverted before «ou» and a clause (the same block).
bool SavoirInverseAvantOu(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant, int fin);
// «où» between a noun and a determiner, no verb after it to the full stop
// (the same block).
bool OuEntreGroupesJusquAuPoint(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant,
                                int fin);
// «mes» before what no plural noun group opens with (the same block).
bool MesSansGroupeNominal(Liste* const* debuts, int nbJetons, int fin);
// «où» before a present participle, before «de» and a possessive or a bare
// noun after «de» before, before «s’il» (their block comes right before
// EstPrepositionEcrite).
bool OuAvantParticipePresent(Liste* const* debuts, int nbJetons, int debutAvant, int fin);
bool OuAvantDeRepete(Liste* const* debuts, int nbJetons, int debut, int fin);
bool OuAvantSiElide(Liste* const* debuts, int nbJetons, int fin);
bool OuDansSujetDeSubordonnee(Liste* const* debuts, int nbJetons, int debut, int fin);
bool OuEntreVerbesSansSujet(Liste* const* debuts, int nbJetons, int debutAvant, int fin);
bool OuEntreAdverbesEnMent(Liste* const* debuts, int nbJetons, int debutAvant, int fin);

// Whether the word from `fin` is a subject pronoun and the relative «où»
// it would open gives the noun group that opens the sentence (it ends at
// `debut`) its clause: a word read as a finite verb follows the pronoun
// (the relative's verb), then, before any punctuation, coordination or
// word that opens a clause, a word read only as a finite verb (the main
// one; a confusion's reading beside it aside), or an auxiliary's form before
// a past participle: «Le restaurant ou nous avons dîné était bon.», «Le
// jardin ou nous jouions enfants a disparu.». The
// conjunction would join a noun group with no verb to a clause, and leave
// the last verb with no subject; «Le train ou nous partirons demain.»
// (subjects coordinated, or a title) has one verb and is left alone.
bool RelativeDuGroupeSujet(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    // The group: a determiner opening the sentence (its reading or its
    // written form: «Le» at the start may be read as the clitic only),
    // then at most six words each read as a noun, an adjective, a
    // participle, a proper noun or «de», the last one read as a noun.
    if (debut <= 0) return false;
    int mots = 0;
    bool nom = false;
    for (int d = 0; d < debut; ++mots) {
        const int f = FinMotApres(debuts, nbJetons, d);
        if (f <= d || f > debut || mots > 6) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        bool determinant = false;
        bool groupe = false;
        nom = false;
        PourLecturesEcrites(debuts, nbJetons, d, f, [&](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            determinant = determinant || c == kDeterminant;
            nom = nom || EstNomOuAdjectif(m) || c == kNomPropre;
            groupe = groupe || EstNomOuAdjectif(m) || EstParticipePasse(m) || c == kNomPropre;
        });
        const bool de = mot == "de" || mot == "d'" || mot == "d\xD5";
        if (mots == 0 ? !(determinant || EstDeterminantEcrit(mot)) : !(groupe || de)) return false;
        d = f;
    }
    if (mots < 2 || !nom) return false;
    if (!UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return m->DonneCategorie() == kPronomSujet; }))
        return false;
    if (!EstPronomSujetEcrit(FormeEcrite(debuts, nbJetons, fin, FinMotApres(debuts, nbJetons, fin)))) return false;
    bool verbe = false;
    for (int i = FinMotApres(debuts, nbJetons, fin); i > 0 && i < nbJetons;) {
        const int f = FinMotApres(debuts, nbJetons, i);
        if (f <= i) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, i, f);
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot)) return false;
        const auto fini = [](const Mot* m) { return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m); };
        if (verbe && UneLectureA(debuts, nbJetons, i, fini) &&
            ToutesLecturesA(debuts, nbJetons, i, [&](const Mot* m) { return fini(m) || EstLectureDeConfusion(m); }))
            return true;
        // An auxiliary written «a», «ont», «est», «sont», «avait»… before a
        // past participle is that verb whatever its other readings («… a
        // disparu»: «a» is also the letter's noun).
        static const char* const kAuxiliaires[] = {"a",          "ont",  "est",    "sont", "avait",  "avaient",
                                                   "\x8etait", "\x8etaient", "sera", "seront", "aura", "auront"};
        bool auxiliaire = false;
        for (const char* a : kAuxiliaires) auxiliaire = auxiliaire || mot == a;
        if (verbe && auxiliaire && f < nbJetons && UneLectureA(debuts, nbJetons, i, fini) &&
            UneLectureA(debuts, nbJetons, f, EstParticipePasse) &&
            ToutesLecturesA(debuts, nbJetons, f, [](const Mot* m) {
                return EstParticipePasse(m) || EstNomOuAdjectif(m) || EstLectureDeConfusion(m);
            }))
            return true;
        verbe = verbe || VerbeFiniPossible(debuts, nbJetons, i);
        i = f;
    }
    return false;
}

// Whether «ou» opens the sentence (it starts at 0 and ends at `fin`) before
// a word read as a finite verb, the question mark closing the sentence:
// «Ou est le chat ?», «Ou sont les fichiers ?». The conjunction that opens
// a sentence takes «bien», a subject or a group next («Ou bien tu restes
// ?», «Ou le train ?»), never a verb whose subject comes after it. The
// verb's other readings may be nouns («est»).
bool QuestionOuverteParOu(Liste* const* debuts, int nbJetons, int fin)
{
    if (fin >= nbJetons || FormeEcrite(debuts, nbJetons, nbJetons - 1, nbJetons) != "?") return false;
    return UneLectureA(debuts, nbJetons, fin,
                       [](const Mot* m) { return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m); }) &&
           ToutesLecturesA(debuts, nbJetons, fin, [](const Mot* m) {
               return (EstVerbeFini(m) && !EstParticipePasse(m)) || m->DonneCategorie() == kNom ||
                      EstLectureDeConfusion(m);
           });
}

// Whether no word after `fin` to the sentence's end reads as a verb that
// «où» could open a clause with: a finite verb that may be one there
// (VerbeFiniPossible), or an infinitive that follows no preposition (the
// interrogative takes it bare: «où aller»). An infinitive after «pour»,
// «de», «afin d’»… is the complement of a noun or of the main verb
// («utilisez un disque où une clé pour copier les fichiers.»). The first
// word read as a finite verb after «qui» is that relative's own verb, not
// one «où» could open a clause with («où une référence à une cellule qui
// contient un nombre.»); a second one is read as any other («où les gens
// qui travaillent ici rangent leurs fichiers» keeps «rangent»).
bool SansVerbePourOuApres(Liste* const* debuts, int nbJetons, int fin)
{
    bool relative = false;
    for (int i = fin; i < nbJetons; ++i) {
        if (i > fin && FormeEcrite(debuts, nbJetons, i, FinMotApres(debuts, nbJetons, i)) == "qui") relative = true;
        if (VerbeFiniPossible(debuts, nbJetons, i)) {
            if (!relative) return false;
            relative = false;
            continue;
        }
        bool infinitif = false;
        PourLecturesEcrites(debuts, nbJetons, i, -1, [&](const Mot* m) { infinitif = infinitif || EstInfinitif(m); });
        if (!infinitif) continue;
        const int debutAvant = DebutMotAvant(debuts, nbJetons, i);
        if (debutAvant < fin || !UneLectureA(debuts, nbJetons, debutAvant, EstPreposition)) return false;
    }
    return true;
}

// Whether the group that «où» (ending at `fin`) is followed by is singular
// and the first word after it read as a finite verb is only a plural one,
// with no punctuation nor coordination between: «Le fichier où le dossier
// sont supprimés.». The relative's subject would not agree with its verb;
// the conjunction joins two subjects that the plural verb takes. The group
// opens with a singular determiner; «où les fichiers sont», «où le
// système et l’usager écrivent» (stopped at «et») stay.
bool SujetsCoordonnesApresOu(Liste* const* debuts, int nbJetons, int fin)
{
    const int finDet = FinMotApres(debuts, nbJetons, fin);
    if (finDet <= fin) return false;
    static const char* const kSinguliers[] = {"le",  "la",  "l'",   "l\xD5", "un",  "une", "ce",    "cet",
                                              "cette", "son", "sa", "mon",    "ma",  "ton", "ta",    "notre",
                                              "votre", "leur"};
    const std::string determinant = FormeEcrite(debuts, nbJetons, fin, finDet);
    bool singulier = false;
    for (const char* d : kSinguliers) singulier = singulier || determinant == d;
    if (!singulier) return false;
    for (int i = finDet, pas = 0; i < nbJetons && pas < 6; ++pas) {
        const int f = FinMotApres(debuts, nbJetons, i);
        if (f <= i) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, i, f);
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot)) return false;
        if (i > finDet && VerbeFiniPossible(debuts, nbJetons, i)) {
            bool pluriel = false;
            bool autre = false;
            PourLecturesEcrites(debuts, nbJetons, i, -1, [&](const Mot* m) {
                if (EstLectureDeConfusion(m)) return;
                if (EstVerbeFini(m) && !EstParticipePasse(m) && (m->DonneNombre() & kNombreSingulier) == 0 &&
                    (m->DonneNombre() & kNombrePluriel) != 0)
                    pluriel = true;
                else
                    autre = true;
            });
            return pluriel && !autre;
        }
        i = f;
    }
    return false;
}

// Whether «se» (ending at `fin`) stands before a singular form of «être»
// and a word read only as an adjective, no participle: «bien que se soit
// facile», «se sera utile». The reflexive clitic with «être» takes a
// participle («il se soit trompé»), the pronoun «ce» an attribute.
bool CeDevantEtreEtAttribut(Liste* const* debuts, int nbJetons, int fin)
{
    const int finEtre = FinMotApres(debuts, nbJetons, fin);
    if (finEtre <= fin || finEtre >= nbJetons) return false;
    static const char* const kEtre[] = {"soit", "sera", "serait", "\x8etait", "fut", "f\x9et"};
    const std::string etre = FormeEcrite(debuts, nbJetons, fin, finEtre);
    bool forme = false;
    for (const char* e : kEtre) forme = forme || etre == e;
    if (!forme) return false;
    return UneLectureA(debuts, nbJetons, finEtre, [](const Mot* m) { return m->DonneCategorie() == kAdjectif; }) &&
           ToutesLecturesA(debuts, nbJetons, finEtre, [](const Mot* m) {
               return (EstNomOuAdjectif(m) && !EstParticipePasse(m)) || EstLectureDeConfusion(m);
           });
}

// Whether «ce» from `debut` to `fin` stands between a subject and its verb
// as the reflexive clitic does: the word before is «il», «ils», «elle»,
// «elles» or «on» (whatever their other readings: «elle» is also the
// stressed pronoun), a noun subject (NomSujetAvant), «cela», «ça» or
// «ceci»; the word after reads as a finite verb of the third person, no
// participle nor «être», «pouvoir» or «devoir» (the pronoun «ce» takes
// these: «cela, ce doit être»), and its other readings are nouns or
// adjectives the determiner «ce» cannot take, not masculine singular
// («le film ce termine bien»), or it is the only word of the clause that
// reads as a finite verb, so that the subject before has no other («cela
// ce passe bien»: «passe» is also a noun). «Le livre que ce garçon lit»
// has no subject before «ce». A proper noun that opens the sentence is a
// subject too («Pierre ce promène au parc.»).
bool CeEntreSujetEtVerbe(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debut);
    if (debutAvant < 0 || fin >= nbJetons) return false;
    const std::string avant = FormeEcrite(debuts, nbJetons, debutAvant, debut);
    const bool pronom = avant == "il" || avant == "ils" || avant == "elle" || avant == "elles" || avant == "on";
    if (pronom) {
        // Not the object of a preposition before it («pour elle ce …»).
        const int debutAvantAvant = DebutMotAvant(debuts, nbJetons, debutAvant);
        if (debutAvantAvant >= 0 && UneLectureA(debuts, nbJetons, debutAvantAvant, EstPreposition)) return false;
    }
    const bool demonstratif = avant == "cela" || avant == "ceci" ||
                              avant ==
                                  "\x8d"
                                  "a";
    // A proper noun that opens the sentence is its subject, whatever other
    // readings its capital gives it («Pierre» is also a verb's form).
    const bool nomPropre =
        DebutMotAvant(debuts, nbJetons, debutAvant) < 0 && UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) {
            return m->DonneCategorie() == kNomPropre && !EstLectureDeConfusion(m);
        });
    if (!pronom && !demonstratif && !nomPropre && !NomSujetAvant(debuts, nbJetons, debut)) return false;
    constexpr uint16_t kTroisiemePersonne = 0x04;
    const auto verbe = [](const Mot* m) {
        return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m) &&
               (m->DonnePersonnes() & kTroisiemePersonne) != 0 && !m->EstLexie(lexie::etre) &&
               !m->EstLexie(lexie::pouvoir) && !m->EstLexie(lexie::devoir);
    };
    if (!UneLectureA(debuts, nbJetons, fin, verbe)) return false;
    const int finVerbe = FinMotApres(debuts, nbJetons, fin);
    if (finVerbe > fin && SansVerbeFiniDansProposition(debuts, nbJetons, finVerbe)) return true;
    return ToutesLecturesA(debuts, nbJetons, fin, [&](const Mot* m) {
               return verbe(m) || EstLectureDeConfusion(m) ||
                      (EstNomOuAdjectif(m) && ((m->DonneGenre() & kGenreMasculin) == 0 ||
                                               (m->DonneNombre() & kNombreSingulier) == 0));
           });
}

}  // namespace

// ---- «et» and «est»: the items of a list ----

// The start of the determiner written `determinant` that opens the group
// whose word at `debut` is the last one, within `pas` words back, none of
// them a possible finite verb (a reading as written, no confusion's), a
// clause's bound nor a word that opens a subordinate; -1 when none.
int DebutDeterminantDuGroupe(Liste* const* debuts, int nbJetons, int debut, const std::string& determinant, int pas)
{
    int d = debut;
    for (int i = 0; i < pas; ++i) {
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) return -1;
        const std::string forme = FormeEcrite(debuts, nbJetons, avant, d);
        if (forme == determinant) return avant;
        if (BornePropositionAvant(forme) || OuvreSubordonnee(forme) ||
            UneLectureA(debuts, nbJetons, avant,
                        [](const Mot* m) { return EstVerbeFini(m) && !EstLectureDeConfusion(m); }))
            return -1;
        d = avant;
    }
    return -1;
}

// Whether «est» over [debut, fin) stands between the last two items of a
// list that the verb of its clause takes, on the chart's readings as the
// text writes them: the three noun groups opened by one determiner as
// written, a comma between the first two («choisissez le point, le tiret
// est le trait d’union», «il lit la date, la page est la ligne»). The
// word before «est» reads only as a noun, or also as a finite verb right
// after that determiner («la taille est la couleur») (an adjective there may be the
// attribute of a subject: «le lieu est sec»), the same determiner follows
// «est» and a word read as a noun after it; back from the word before
// «est», that determiner within four words, none a possible finite verb,
// right after a comma; before the comma a word read as a noun, and as no
// finite verb unless the determiner stands right before it («le point»),
// back to the same determiner within five words; the clause before that
// first determiner holds its finite verb, right before it or further back
// (VerbeDeProposition, past a relative «qui»), and opens the sentence or
// follows a comma. The lexical test of
// the same name walks the lexical stage's links, which lose the text's
// reading that a row set aside («sont» read as «son»): this walk reads the
// chart. One determiner for the three groups is what a list repeats; «il
// copie le fichier, le résultat est une liste» (two determiners) is left
// alone, and so is a comma right before «est» («le premier, le plus
// simple, est le meilleur»: the subject's apposition).
bool EntreItemsDeListe(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    const auto nom = [](const Mot* m) { return m->DonneCategorie() == kNom; };
    const auto ecrit = [](const Mot* m) { return !EstLectureDeConfusion(m); };
    const int debutDernier = DebutMotAvant(debuts, nbJetons, debut);
    if (debutDernier < 0) return false;
    const int finDeterminant = FinMotApres(debuts, nbJetons, fin);
    if (finDeterminant <= fin) return false;
    const std::string determinant = FormeEcrite(debuts, nbJetons, fin, finDeterminant);
    // A noun that is also a finite verb right after the determiner that
    // repeats («la police, la taille est la couleur») is the noun.
    const int debutSonDeterminant = DebutMotAvant(debuts, nbJetons, debutDernier);
    const bool apresDeterminant = debutSonDeterminant >= 0 && !determinant.empty() &&
                                  FormeEcrite(debuts, nbJetons, debutSonDeterminant, debutDernier) == determinant;
    if (!UneLectureA(debuts, nbJetons, debutDernier, nom) ||
        !ToutesLecturesA(debuts, nbJetons, debutDernier, [&](const Mot* m) {
            return nom(m) || EstLectureDeConfusion(m) || (apresDeterminant && EstVerbeFini(m));
        }))
        return false;
    if (!EstDeterminantEcrit(determinant) || !UneLectureA(debuts, nbJetons, finDeterminant, nom)) return false;
    const int second = DebutDeterminantDuGroupe(debuts, nbJetons, debutDernier, determinant, 4);
    if (second < 0) return false;
    const int virgule = DebutMotAvant(debuts, nbJetons, second);
    if (virgule < 0 || FormeEcrite(debuts, nbJetons, virgule, second) != ",") return false;
    const int premier = DebutMotAvant(debuts, nbJetons, virgule);
    if (premier < 0 || !UneLectureA(debuts, nbJetons, premier, nom)) return false;
    const int ouvrant = DebutDeterminantDuGroupe(debuts, nbJetons, premier, determinant, 5);
    if (ouvrant < 0) return false;
    const bool fini = UneLectureA(debuts, nbJetons, premier, [&](const Mot* m) { return ecrit(m) && EstVerbeFini(m); });
    if (fini && DebutMotAvant(debuts, nbJetons, premier) != ouvrant) return false;
    // The clause's verb right before the first determiner («les choix
    // sont le point, …»), read only as a finite verb: the clause opens the
    // sentence or follows a comma, no word that opens a subordinate
    // between (VerbeDeProposition refuses an auxiliary's reading right
    // before the word it starts from).
    const int verbe = DebutMotAvant(debuts, nbJetons, ouvrant);
    if (verbe >= 0 && ToutesLecturesA(debuts, nbJetons, verbe,
                                      [](const Mot* m) { return EstVerbeFini(m) || EstLectureDeConfusion(m); })) {
        for (int d = verbe, pas = 0; pas < 24; ++pas) {
            const int avant = DebutMotAvant(debuts, nbJetons, d);
            if (avant < 0) return true;
            const std::string mot = FormeEcrite(debuts, nbJetons, avant, d);
            if (BornePropositionAvant(mot)) return mot == ",";
            if (OuvreSubordonnee(mot)) return false;
            d = avant;
        }
        return false;
    }
    std::string ouverture;
    return VerbeDeProposition(debuts, nbJetons, ouvrant, &ouverture, false, true) &&
           (ouverture.empty() || ouverture == ",");
}

// Whether «ou» (ending at `fin`) stands after a noun (its word at
// `debutAvant`, no finite verb there: VerbeFiniPossible, or right after
// an article that opens the sentence or follows a preposition) in a clause that holds no finite
// verb before it (back to the sentence's start or a punctuation mark that
// bounds a clause), before a word read only as a finite verb of the third
// person, a reflexive clitic perhaps between, and a determiner: «le menu
// ou se trouve la commande», «la page ou apparaît le tableau». The
// relative's subject follows its verb there; the conjunction before a
// finite verb joins it to a verb before, which the clause lacks («il
// imprime la page ou affiche le tableau» is left alone).
bool OuAvantVerbeEtSujetInverse(Liste* const* debuts, int nbJetons, int debutAvant, int fin)
{
    if (!UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->DonneCategorie() == kNom; }))
        return false;
    // «le», «la», «les» opening the sentence or after a preposition are
    // the article (a clitic takes its subject before it): the word after is
    // the noun («Dans la fenêtre ou…»).
    const int debutArticle = DebutMotAvant(debuts, nbJetons, debutAvant);
    const std::string article = debutArticle >= 0 ? FormeEcrite(debuts, nbJetons, debutArticle, debutAvant) : "";
    const int debutAvantArticle = debutArticle >= 0 ? DebutMotAvant(debuts, nbJetons, debutArticle) : -1;
    const bool nom = (article == "le" || article == "la" || article == "les") &&
                     (debutAvantArticle < 0 || UneLectureA(debuts, nbJetons, debutAvantArticle, [](const Mot* m) {
                          return EstPreposition(m) && !m->EstVerbe();
                      }));
    if (!nom && VerbeFiniPossible(debuts, nbJetons, debutAvant)) return false;
    // A determiner right before the noun, of its number: a word cited
    // after another («le démonstratif ces montre ou désigne…») opens no
    // noun group.
    uint16_t nombreDeterminant = 0;
    if (debutArticle >= 0)
        PourLecturesEcrites(debuts, nbJetons, debutArticle, debutAvant, [&](const Mot* m) {
            if (m->DonneCategorie() == kDeterminant) nombreDeterminant |= m->DonneNombre();
        });
    if (nombreDeterminant == 0 || !UneLectureA(debuts, nbJetons, debutAvant, [&](const Mot* m) {
            return m->DonneCategorie() == kNom && (m->DonneNombre() & nombreDeterminant) != 0;
        }))
        return false;
    for (int d = debutAvant, pas = 0; pas < 16; ++pas) {
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) break;
        const std::string mot = FormeEcrite(debuts, nbJetons, avant, d);
        if (BornePropositionAvant(mot)) break;
        if (OuvreSubordonnee(mot) || VerbeFiniPossible(debuts, nbJetons, avant)) return false;
        d = avant;
    }
    int debutVerbe = fin;
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    const std::string motApres = finApres > fin ? FormeEcrite(debuts, nbJetons, fin, finApres) : std::string();
    if (motApres == "se" || motApres == "s'" || motApres == "s\xD5") debutVerbe = finApres;
    const int finVerbe = debutVerbe < nbJetons ? FinMotApres(debuts, nbJetons, debutVerbe) : -1;
    if (finVerbe <= debutVerbe) return false;
    const auto verbe = [](const Mot* m) {
        return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m) && (m->DonnePersonnes() & 4) != 0;
    };
    // After the clitic the word is its verb whatever its other readings
    // («ou s’affiche la liste»: «affiche» is also a noun).
    return UneLectureA(debuts, nbJetons, debutVerbe, verbe) &&
           (debutVerbe != fin || ToutesLecturesA(debuts, nbJetons, debutVerbe,
                                                 [&](const Mot* m) { return verbe(m) || EstLectureDeConfusion(m); })) &&
           UneLectureA(debuts, nbJetons, finVerbe, [](const Mot* m) { return m->DonneCategorie() == kDeterminant; });
}

// Whether the word from `debut` is a noun that may also read as a finite
// verb, right after «le», «la», «les» or «l’» that follows a verb, a
// preposition or a noun (no subject pronoun nor «ne» before the article,
// which would make it a clitic before its verb): «modifier la taille»,
// «affiche la forme».
bool NomApresArticleDeComplement(Liste* const* debuts, int nbJetons, int debut)
{
    if (!UneLectureA(debuts, nbJetons, debut, [](const Mot* m) { return m->DonneCategorie() == kNom; }) ||
        !ToutesLecturesA(debuts, nbJetons, debut, [](const Mot* m) {
            return m->DonneCategorie() == kNom || EstVerbeFini(m) || EstLectureDeConfusion(m);
        }))
        return false;
    const int debutArticle = DebutMotAvant(debuts, nbJetons, debut);
    if (debutArticle <= 0) return false;
    const std::string article = FormeEcrite(debuts, nbJetons, debutArticle, debut);
    if (article != "le" && article != "la" && article != "les" && article != "l'" && article != "l\xD5") return false;
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debutArticle);
    const std::string avant = debutAvant >= 0 ? FormeEcrite(debuts, nbJetons, debutAvant, debutArticle) : "";
    if (EstPronomSujetEcrit(avant) || avant == "ne" || avant == "n'" || avant == "n\xD5") return false;
    return UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) {
        return m->EstVerbe() || EstPreposition(m) || m->DonneCategorie() == kNom;
    });
}

// Whether the word before «est» (from `debutAvant`) is an adjective after
// a noun that the article after «est» takes again right after it (the
// article ending at `finArticleApres`): «la marge gauche est la marge droite». Two
// groups of one noun are the items a conjunction joins.
bool NomRepeteApresEst(Liste* const* debuts, int nbJetons, int debutAvant, int finArticleApres)
{
    if (finArticleApres <= 0 || finArticleApres >= nbJetons ||
        !UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->DonneCategorie() == kAdjectif; }))
        return false;
    const int debutNom = DebutMotAvant(debuts, nbJetons, debutAvant);
    if (debutNom < 0) return false;
    const std::string nom = FormeEcrite(debuts, nbJetons, debutNom, debutAvant);
    const int finNomApres = FinMotApres(debuts, nbJetons, finArticleApres);
    return !nom.empty() && finNomApres > finArticleApres &&
           FormeEcrite(debuts, nbJetons, finArticleApres, finNomApres) == nom &&
           UneLectureA(debuts, nbJetons, debutNom, [](const Mot* m) { return m->DonneCategorie() == kNom; });
}

// ---- The words beside that leave the text's reading no place ----

namespace {

// The checks of the constructions around «et», «ou», «ce» and «son» (their
// block follows AppuiFortHomophone).
bool AttributSeulApresEt(Liste* const* debuts, int nbJetons, int fin);
bool EntreNomsDeTitre(Liste* const* debuts, int nbJetons, int debut, int fin);
bool InfinitifSujetEtAttribut(Liste* const* debuts, int nbJetons, int debut, int fin);
bool CeSeulementClitique(Liste* const* debuts, int nbJetons, int debut, int fin);

// The set phrases of the relative or interrogative «où» that the word
// before «ou» ends (`motAvant` from `debutAvant`, the word before it
// `motAvantAvant`): «d’ou», «jusqu’ou», «au cas ou», «n’importe ou»,
// «dans la mesure ou». A letter after a hyphen is an option cited («-d ou
// -t»), not an elided preposition.
bool LocutionDeOu(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant,
                  const std::string& motAvantAvant)
{
    if ((motAvant == "d'" || motAvant == "d\xD5" || motAvant == "jusqu'" || motAvant == "jusqu\xD5") &&
        (motAvantAvant.empty() || motAvantAvant.back() != '-'))
        return true;
    if (motAvant == "cas" && motAvantAvant == "au") return true;
    if ((motAvant == "importe" && (motAvantAvant == "n'" || motAvantAvant == "n\xD5")) || motAvant == "n'importe" ||
        motAvant == "n\xD5importe")
        return true;
    if (motAvant != "mesure" || motAvantAvant != "la") return false;
    const int debutLa = DebutMotAvant(debuts, nbJetons, debutAvant);
    const int debutDans = debutLa > 0 ? DebutMotAvant(debuts, nbJetons, debutLa) : -1;
    return debutDans >= 0 && FormeEcrite(debuts, nbJetons, debutDans, debutLa) == "dans";
}

// Whether the subject pronoun written `pronom` stands before `fin` in the
// same clause (back to the sentence's start, a punctuation mark that bounds
// a clause or a word that opens a subordinate): «tu veux le jour ou tu veux
// la nuit» coordinates two clauses of that subject.
bool MemeSujetAvant(Liste* const* debuts, int nbJetons, int fin, const std::string& pronom)
{
    for (int d = fin, pas = 0; pas < 24; ++pas) {
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, avant, d);
        if (mot == pronom) return true;
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot)) return false;
        d = avant;
    }
    return false;
}

// Whether the word from `debut`, past the negation's «ne» and the clitics
// (at most three words), reads as a finite verb, no participle nor
// infinitive, that may be one there (VerbeFiniPossible), and as nothing
// but a verb or a confusion's reading.
// The position after at most `n` words of the list met one after the other
// from `debut` (`debut` itself when the first is none of them); -1 where a
// word there has no end.
template <std::size_t N>
int ApresMotsDeListe(Liste* const* debuts, int nbJetons, int debut, const char* const (&liste)[N], int n)
{
    int d = debut;
    for (int pas = 0; pas < n && d < nbJetons; ++pas) {
        const int f = FinMotApres(debuts, nbJetons, d);
        if (f <= d) return -1;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        bool dans = false;
        for (const char* c : liste) dans = dans || mot == c;
        if (!dans) break;
        d = f;
    }
    return d;
}

bool VerbeFiniApresClitiques(Liste* const* debuts, int nbJetons, int debut)
{
    static const char* const kClitiques[] = {"ne", "n'", "n\xD5", "me", "m'",  "m\xD5", "te",   "t'",   "t\xD5",
                                             "se", "s'", "s\xD5", "le", "la",  "les",   "l'",   "l\xD5", "lui",
                                             "leur", "y", "en",   "nous", "vous"};
    const int d = ApresMotsDeListe(debuts, nbJetons, debut, kClitiques, 3);
    if (d < 0) return false;
    const auto fini = [](const Mot* m) { return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m); };
    return d < nbJetons && UneLectureA(debuts, nbJetons, d, fini) && VerbeFiniPossible(debuts, nbJetons, d);
}

// Whether «un» or «une» at `fin` opens a noun group that more words of
// its group follow («et une liste de fichiers»), as AttributApresEt asks
// in a clause that opens the sentence, a noun that is also a finite verb
// read as the noun whatever follows: the caller made sure that no word of
// the sentence may be a finite verb (VerbeFiniPossible leaves out a word
// right after «un» or «une»).
bool GroupeUnApresEt(Liste* const* debuts, int nbJetons, int fin)
{
    const int finUn = FinMotApres(debuts, nbJetons, fin);
    if (finUn <= fin) return false;
    const std::string un = FormeEcrite(debuts, nbJetons, fin, finUn);
    if (un != "un" && un != "une") return false;
    const int finNom = FinMotApres(debuts, nbJetons, finUn);
    if (finNom <= finUn) return false;
    const std::string nom = FormeEcrite(debuts, nbJetons, finUn, finNom);
    const int finSuite = FinMotApres(debuts, nbJetons, finNom);
    const std::string suite = finSuite > finNom ? FormeEcrite(debuts, nbJetons, finNom, finSuite) : std::string();
    return nom != "autre" && nom != "seul" && nom != "seule" &&
           UneLectureA(debuts, nbJetons, finUn, [](const Mot* m) { return m->DonneCategorie() == kNom; }) &&
           !suite.empty() && !BornePropositionAvant(suite);
}

// The reading's span and written form, and the words right after and right
// before it (empty at the sentence's edges), which the supports read.
struct MotsAutour {
    int debut = 0;
    int fin = 0;
    std::string texte;
    int finApres = 0;
    std::string motApres;
    int debutAvant = -1;
    std::string motAvant;
};

// ---- «a» / «à» and «son» / «sont»: the words and the clause before them ----

// Whether the word before «a» (written `motAvant`, from `debutAvant`) takes
// the preposition's complement: an adverb in «-ment» of comparison or order
// («contrairement», «conformément», «préalablement»), «quant», the elided
// «jusqu’», an adjective that takes its complement through «à»
// («semblable», «identique», «supérieur», «inaccessible»), or «grâce»,
// «face», «suite» with no determiner before them («grâce à», «face à»;
// «la grâce a touché» has one). «avoir» after any of them would need its
// subject between.
bool MotAvantPrepositionA(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant)
{
    static const char* const kMots[] = {"contrairement",
                                        "conform\x8ement",
                                        "relativement",
                                        "parall\x8flement",
                                        "pr\x8e"
                                        "alablement",
                                        "ant\x8erieurement",
                                        "post\x8erieurement",
                                        "proportionnellement",
                                        "ind\x8ependamment",
                                        "quant",
                                        "jusqu'",
                                        "jusqu\xD5",
                                        "semblable",
                                        "semblables",
                                        "similaire",
                                        "similaires",
                                        "identique",
                                        "identiques",
                                        "\x8egal",
                                        "\x8egale",
                                        "\x8egaux",
                                        "\x8egales",
                                        "sup\x8erieur",
                                        "sup\x8erieure",
                                        "sup\x8erieurs",
                                        "sup\x8erieures",
                                        "inf\x8erieur",
                                        "inf\x8erieure",
                                        "inf\x8erieurs",
                                        "inf\x8erieures",
                                        "conforme",
                                        "conformes",
                                        "comparable",
                                        "comparables",
                                        "\x8equivalent",
                                        "\x8equivalente",
                                        "\x8equivalents",
                                        "\x8equivalentes",
                                        "accessible",
                                        "accessibles",
                                        "inaccessible",
                                        "inaccessibles",
                                        "relatif",
                                        "relative",
                                        "relatifs",
                                        "relatives",
                                        "proportionnel",
                                        "proportionnelle",
                                        "proportionnels",
                                        "proportionnelles"};
    for (const char* m : kMots)
        if (motAvant == m) return true;
    if (motAvant != "gr\x89"
                    "ce" &&
        motAvant != "face" && motAvant != "suite")
        return false;
    const int debutAvantAvant = DebutMotAvant(debuts, nbJetons, debutAvant);
    return debutAvantAvant < 0 || !UneLectureA(debuts, nbJetons, debutAvantAvant, [](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        return c == kDeterminant || c == kAdjectif || c == 52;
    });
}

// Whether the subordinate or relative clause opened by the word from `d`
// (written `ouvrant`, OuvreSubordonnee) cannot be the subject of a verb
// after it: a clause of time, condition or cause («si», «quand»,
// «lorsque», «puisque», «comme»), or a «que» that a finite verb, a
// conjunction's first word («afin», «pour», «parce», «bien», «avant»,
// «dès», «sans», «pendant», «alors», «lors», «tandis»), an adjective
// after «être» («il est possible que») or a «ce» after a preposition or a
// finite verb («jusqu’à ce que», «il sait ce qu’il fait») stands before.
// A relative on a noun or a «ce» opening the sentence («le code qu’il
// écrit a un défaut», «ce qu’il dit a du sens») may be the subject's: left
// alone.
bool SubordonneeHorsSujet(Liste* const* debuts, int nbJetons, int d, const std::string& ouvrant)
{
    static const char* const kCirconstance[] = {"si",    "s'",         "s\xD5",   "quand",   "lorsque", "lorsqu'",
                                                "lorsqu\xD5", "puisque", "puisqu'", "puisqu\xD5", "comme"};
    for (const char* o : kCirconstance)
        if (ouvrant == o) return true;
    if (ouvrant != "que" && ouvrant != "qu'" && ouvrant != "qu\xD5") return false;
    const int avant = DebutMotAvant(debuts, nbJetons, d);
    if (avant < 0) return false;
    const std::string mot = FormeEcrite(debuts, nbJetons, avant, d);
    static const char* const kConjonctions[] = {"afin",    "pour",     "parce", "bien",  "avant", "apr\x8fs",
                                                "d\x8fs",  "sans",     "pendant", "alors", "lors",  "tandis",
                                                "sorte",   "mani\x8fre", "fa\x8don", "moins", "encore", "ainsi"};
    for (const char* c : kConjonctions)
        if (mot == c) return true;
    const auto fini = [](const Mot* m) { return EstVerbeFini(m) || EstLectureDeConfusion(m); };
    if (ToutesLecturesA(debuts, nbJetons, avant, fini) &&
        UneLectureA(debuts, nbJetons, avant, [](const Mot* m) { return EstVerbeFini(m); }))
        return true;
    const int avantAvant = DebutMotAvant(debuts, nbJetons, avant);
    if (avantAvant < 0) return false;
    const std::string motAvantAvant = FormeEcrite(debuts, nbJetons, avantAvant, avant);
    if (mot == "ce")
        return UneLectureA(debuts, nbJetons, avantAvant, EstPreposition) ||
               (ToutesLecturesA(debuts, nbJetons, avantAvant, fini) &&
                UneLectureA(debuts, nbJetons, avantAvant, [](const Mot* m) { return EstVerbeFini(m); }));
    return (motAvantAvant == "est" || motAvantAvant == "\x8etait" || motAvantAvant == "sera" ||
            motAvantAvant == "serait") &&
           UneLectureA(debuts, nbJetons, avant, [](const Mot* m) { return m->DonneCategorie() == kAdjectif; });
}

// Whether the clause that holds the word ending at `fin` opens at the
// sentence's start, after a mark or a coordinating conjunction
// (BornePropositionAvant), or after a word that opens a clause which
// cannot be the subject of a verb after it (SubordonneeHorsSujet), within
// 24 words: the finite verb seen in it is then no subject's to give to a
// verb after it.
bool PropositionHorsSujet(Liste* const* debuts, int nbJetons, int fin)
{
    for (int d = fin, pas = 0; pas < 24; ++pas) {
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) return true;
        const std::string mot = FormeEcrite(debuts, nbJetons, avant, d);
        if (BornePropositionAvant(mot)) return true;
        if (OuvreSubordonnee(mot)) return SubordonneeHorsSujet(debuts, nbJetons, avant, mot);
        d = avant;
    }
    return false;
}

// Whether «a» (from `debut`) follows the verb of a subject pronoun or a
// passive's participle in a clause that holds its finite verb: the word
// before reads as a finite verb right after a subject pronoun alone («il
// ressort a l’autre bout», «il pense a sa mère»: «ressort» is also a
// noun), or as a participle right after a finite form of «être» or its
// infinitive («si l’adresse est assignée a une machine», «qu’il puisse
// être installé a un moment»). «avoir» there would have no subject; the
// clause must not be a relative or a subordinate that may be the subject
// of a verb after it (PropositionHorsSujet: «ce qu’il fait a du sens»).
bool VerbeDePropositionAvantA(Liste* const* debuts, int nbJetons, int debut)
{
    const int debutVerbe = DebutMotAvant(debuts, nbJetons, debut);
    if (debutVerbe <= 0) return false;
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debutVerbe);
    if (UneLectureA(debuts, nbJetons, debutVerbe, [](const Mot* m) { return EstVerbeFini(m) && !EstLectureDeConfusion(m); }) &&
        !UneLectureA(debuts, nbJetons, debutVerbe, [](const Mot* m) { return EstParticipePasse(m) || EstInfinitif(m); }) &&
        SujetPronomAvant(debuts, nbJetons, debutVerbe))
        return PropositionHorsSujet(debuts, nbJetons, debutAvant);
    if (debutAvant < 0 || !UneLectureA(debuts, nbJetons, debutVerbe, EstParticipePasse)) return false;
    const std::string etre = FormeEcrite(debuts, nbJetons, debutAvant, debutVerbe);
    static const char* const kEtre[] = {"est",     "sont",    "soit",    "soient",  "\x90tre",  "\x8etait", "\x8etaient",
                                        "sera",    "seront",  "serait",  "seraient", "fut",     "\x8ert\x8e"};
    bool forme = false;
    for (const char* e : kEtre) forme = forme || etre == e;
    return forme && PropositionHorsSujet(debuts, nbJetons, debutAvant);
}

// Whether «a» (from `debut` to `fin`) joins the two ends of a range
// opened by «de»: a number or a capital letter alone before it and after
// it («de 0 a 100», «de A a Z»). «avoir» takes no number as subject.
bool BornesDIntervalleAutourDeA(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debut);
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    if (debutAvant <= 0 || finApres <= fin) return false;
    const int debutDe = DebutMotAvant(debuts, nbJetons, debutAvant);
    if (debutDe < 0 || FormeEcrite(debuts, nbJetons, debutDe, debutAvant) != "de") return false;
    const auto borne = [&](int d, int f) {
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        if (mot.empty()) return false;
        bool chiffres = true;
        for (char c : mot) chiffres = chiffres && c >= '0' && c <= '9';
        if (chiffres || EstNombreEcrit(mot)) return true;
        // A letter alone, which FormeEcrite gives in lower case: the text
        // writes it as a capital.
        bool majuscule = false;
        PourLecturesEcrites(debuts, nbJetons, d, f, [&](const Mot* m) {
            const char* t = m->DonneFormeTexte(nullptr, 0);
            majuscule = majuscule || (t != nullptr && t[0] >= 'A' && t[0] <= 'Z' && t[1] == 0);
        });
        return majuscule;
    };
    return borne(debutAvant, debut) && borne(fin, finApres);
}

// Whether the words before «a» (from `debut`) are a group that a
// preposition opens at the clause's start (the sentence's start, a mark
// or a coordinating conjunction before it), at most three words read as
// determiners, nouns, adjectives or participles after it: «selon le
// format indiqué a l’argument», «pour chaque fichier a copier». The group
// is a complement, no subject for «avoir»; a preposition inside a longer
// group («le contenu de la page a changé») opens no clause.
bool GroupePrepositionnelEnTeteAvantA(Liste* const* debuts, int nbJetons, int debut)
{
    int d = debut;
    for (int mots = 0; mots <= 3; ++mots) {
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) return false;
        if (ToutesLecturesA(debuts, nbJetons, avant, [](const Mot* m) { return EstPreposition(m); })) {
            if (mots == 0 || FormeEcrite(debuts, nbJetons, avant, d) == "de") return false;
            const int ouvre = DebutMotAvant(debuts, nbJetons, avant);
            return ouvre < 0 || BornePropositionAvant(FormeEcrite(debuts, nbJetons, ouvre, avant));
        }
        // An article is also a clitic pronoun («le», «la», «les»).
        const auto groupe = [](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            return c == kDeterminant || EstNomOuAdjectif(m) || EstParticipePasse(m);
        };
        if (!UneLectureA(debuts, nbJetons, avant, groupe) ||
            !ToutesLecturesA(debuts, nbJetons, avant, [&](const Mot* m) {
                return groupe(m) || EstPronomPersonnel(m) || EstLectureDeConfusion(m);
            }))
            return false;
        d = avant;
    }
    return false;
}

// Whether the word before «a» (from `debut`) reads only as an infinitive
// right after «pour», «sans», «afin de» or «avant de»: «pour passer a la
// ligne», «afin d’accéder a la liste». Such an infinitive opens a
// complement of aim or manner, never a subject, so «avoir» after it would
// have none; after «de» alone it may complete the subject's noun («l’idée
// de partir a du sens»).
bool InfinitifDeButAvantA(Liste* const* debuts, int nbJetons, int debut)
{
    const int debutInfinitif = DebutMotAvant(debuts, nbJetons, debut);
    if (debutInfinitif <= 0 ||
        !ToutesLecturesA(debuts, nbJetons, debutInfinitif,
                         [](const Mot* m) { return EstInfinitif(m) || EstLectureDeConfusion(m); }) ||
        !UneLectureA(debuts, nbJetons, debutInfinitif, EstInfinitif))
        return false;
    const int debutPreposition = DebutMotAvant(debuts, nbJetons, debutInfinitif);
    if (debutPreposition < 0) return false;
    const std::string preposition = FormeEcrite(debuts, nbJetons, debutPreposition, debutInfinitif);
    if (preposition == "pour" || preposition == "sans") return true;
    if (preposition != "de" && preposition != "d'" && preposition != "d\xD5") return false;
    const int debutLocution = DebutMotAvant(debuts, nbJetons, debutPreposition);
    if (debutLocution < 0) return false;
    const std::string locution = FormeEcrite(debuts, nbJetons, debutLocution, debutPreposition);
    return locution == "afin" || locution == "avant";
}

// Whether the word before «a» (from `debut`) is a common noun with no
// determiner that opens the sentence or follows an opening guillemet, a
// parenthesis or a colon: a title or a label («Accès a une partition»,
// «Machines a relayer»), whose noun is no subject; «avoir» takes a subject
// with its determiner («Le chat a faim»). The nouns that name a person
// without a determiner («Maman a dit», «Monsieur a raison») and a word
// that may read as anything but a noun are left alone.
bool NomNuEnTeteAvantA(Liste* const* debuts, int nbJetons, int debut)
{
    const int debutNom = DebutMotAvant(debuts, nbJetons, debut);
    if (debutNom < 0) return false;
    if (!ToutesLecturesA(debuts, nbJetons, debutNom,
                         [](const Mot* m) { return m->DonneCategorie() == kNom || EstLectureDeConfusion(m); }) ||
        !UneLectureA(debuts, nbJetons, debutNom, [](const Mot* m) { return m->DonneCategorie() == kNom; }))
        return false;
    const std::string nom = FormeEcrite(debuts, nbJetons, debutNom, debut);
    static const char* const kPersonnes[] = {"monsieur", "madame", "mademoiselle", "maman", "papa",
                                             "mamie",    "papi",   "docteur",      "ma\x94tre"};
    for (const char* p : kPersonnes)
        if (nom == p) return false;
    const int avant = DebutMotAvant(debuts, nbJetons, debutNom);
    if (avant < 0) return true;
    const std::string mot = FormeEcrite(debuts, nbJetons, avant, debutNom);
    return mot == "\xC7" || mot == "(" || mot == ":" || mot == "\"";
}

// Whether «son» (from `debut`, its word after written `motApres`) stands
// before an article («de bons choix son le point», «les marques déposées
// son la propriété de…»): a possessive determiner never takes another
// determiner after it; the word before is no determiner, preposition,
// finite verb nor infinitive, whose noun «son» would be («le son le plus
// fort», «il entend son la»), and the article does not open a superlative
// after the noun («le son le plus grave»).
bool SonAvantArticle(Liste* const* debuts, int nbJetons, int debutAvant, int finApres, const std::string& motApres)
{
    static const char* const kArticles[] = {"le", "la", "l'", "l\xD5", "un", "une", "du"};
    bool article = false;
    for (const char* a : kArticles) article = article || motApres == a;
    if (!article || debutAvant < 0) return false;
    if (UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) {
            return EstPreposition(m) || m->DonneCategorie() == kDeterminant ||
                   (EstVerbeFini(m) && !EstParticipePasse(m) && !EstLectureDeConfusion(m)) || EstInfinitif(m);
        }))
        return false;
    const int finSuite = finApres >= 0 ? FinMotApres(debuts, nbJetons, finApres) : -1;
    const std::string suite = finSuite > finApres ? FormeEcrite(debuts, nbJetons, finApres, finSuite) : std::string();
    return suite != "plus" && suite != "moins" && suite != "mieux" && !suite.empty() && !BornePropositionAvant(suite);
}

// Whether «sont» (ending at `fin`) stands before a word read as a singular
// noun, masculine or opening with a vowel, and as nothing else, then a word
// read only as a finite verb of the third person singular: «Sont
// utilisation est recommandée», «lorsque sont résultat est connu». «être»
// takes a bare singular noun as attribute rarely («ils sont légion»), and
// never before a second finite verb of the singular: the noun group is
// that verb's subject.
bool SontAvantNomEtVerbe(Liste* const* debuts, int nbJetons, int fin, const std::string& motApres)
{
    const int finNom = FinMotApres(debuts, nbJetons, fin);
    if (finNom <= fin || finNom >= nbJetons) return false;
    const auto nom = [&](const Mot* m) {
        return m->DonneCategorie() == kNom && (m->DonneNombre() & kNombreSingulier) != 0 &&
               ((m->DonneGenre() & kGenreMasculin) != 0 || CommenceParVoyelle(motApres.c_str()));
    };
    if (!UneLectureA(debuts, nbJetons, fin, nom) ||
        !ToutesLecturesA(debuts, nbJetons, fin, [&](const Mot* m) { return nom(m) || EstLectureDeConfusion(m); }))
        return false;
    // «est» is also the noun of the cardinal point, which no noun group
    // takes right after its noun.
    const bool est = FormeEcrite(debuts, nbJetons, finNom, FinMotApres(debuts, nbJetons, finNom)) == "est";
    return UneLectureA(debuts, nbJetons, finNom,
                       [](const Mot* m) {
                           return EstVerbeFini(m) && !EstLectureDeConfusion(m) && (m->DonnePersonnes() & 0x04) != 0 &&
                                  (m->DonneNombre() & kNombreSingulier) != 0;
                       }) &&
           ToutesLecturesA(debuts, nbJetons, finNom, [&](const Mot* m) {
               return (EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m)) || EstLectureDeConfusion(m) ||
                      (est && m->DonneCategorie() == kNom);
           });
}

// ---- «a» / «à»: the verb that the clitics before «a» show ----

// Whether the word before «a» (from `debut`) is the finite verb of its
// clause as the clitics before it show: a reflexive clitic («se», «s’»,
// «me», «te») right before it («une erreur se produit a l’ouverture», «le
// style s’applique a tout»), an object clitic («le», «la», «les», «l’»,
// «lui», «leur», «nous», «vous») between a subject pronoun and it («vous
// le placez a cet endroit»), or «nous» or «vous» right before a verb of
// their person and number («si vous cliquez a nouveau»). «avoir» there
// would have no subject: the clause holds its verb. The word must read as
// a finite verb and not as an infinitive («se lever tôt a du bon» has its
// infinitive as subject); a relative or a subordinate that may be the
// subject of a verb after it is left alone (PropositionHorsSujet: «ce qui
// se passe a des effets», «ce que vous dites a du sens»).
bool VerbeApresClitiquesAvantA(Liste* const* debuts, int nbJetons, int debut)
{
    const int debutVerbe = DebutMotAvant(debuts, nbJetons, debut);
    if (debutVerbe <= 0) return false;
    if (!UneLectureA(debuts, nbJetons, debutVerbe,
                     [](const Mot* m) { return EstVerbeFini(m) && !EstLectureDeConfusion(m); }) ||
        UneLectureA(debuts, nbJetons, debutVerbe, EstInfinitif))
        return false;
    const int debutClitique = DebutMotAvant(debuts, nbJetons, debutVerbe);
    if (debutClitique < 0) return false;
    const std::string clitique = FormeEcrite(debuts, nbJetons, debutClitique, debutVerbe);
    static const char* const kReflechis[] = {"se", "s'", "s\xD5", "me", "m'", "m\xD5", "te", "t'", "t\xD5"};
    for (const char* r : kReflechis)
        if (clitique == r) return PropositionHorsSujet(debuts, nbJetons, debutClitique);
    const int debutSujet = DebutMotAvant(debuts, nbJetons, debutClitique);
    if ((clitique == "nous" || clitique == "vous") &&
        UneLectureA(debuts, nbJetons, debutVerbe, [&](const Mot* m) {
            return EstVerbeFini(m) && !EstLectureDeConfusion(m) && (m->DonneNombre() & kNombrePluriel) != 0 &&
                   (m->DonneNombre() & kNombreSingulier) == 0 &&
                   (m->DonnePersonnes() & (clitique == "nous" ? 0x01 : 0x02)) != 0;
        }) &&
        (debutSujet < 0 || !UneLectureA(debuts, nbJetons, debutSujet, EstPreposition)))
        return PropositionHorsSujet(debuts, nbJetons, debutClitique);
    static const char* const kObjets[] = {"le", "la", "les", "l'", "l\xD5", "lui", "leur", "nous", "vous"};
    bool objet = false;
    for (const char* o : kObjets) objet = objet || clitique == o;
    if (!objet || debutSujet < 0) return false;
    const std::string sujet = FormeEcrite(debuts, nbJetons, debutSujet, debutClitique);
    static const char* const kSujets[] = {"je", "j'", "j\xD5", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles"};
    for (const char* s : kSujets)
        if (sujet == s && sujet != clitique) return PropositionHorsSujet(debuts, nbJetons, debutSujet);
    return false;
}

// Whether the word before «a» (from `debut`) is a personal pronoun joined
// by a hyphen to the verb before it: the pronoun of an order («aidez-moi a
// comprendre», «dites-lui a quelle heure venir») or an inverted subject.
// The verb stands before the pronoun; «avoir» after it would have no
// subject. «celui-ci», «lui-même» end with no pronoun.
bool PronomApresTraitAvantA(Liste* const* debuts, int nbJetons, int debut)
{
    const int debutPronom = DebutMotAvant(debuts, nbJetons, debut);
    if (debutPronom <= 0) return false;
    const int debutTrait = DebutMotAvant(debuts, nbJetons, debutPronom);
    if (debutTrait <= 0 || FormeEcrite(debuts, nbJetons, debutTrait, debutPronom) != "-") return false;
    const std::string pronom = FormeEcrite(debuts, nbJetons, debutPronom, debut);
    static const char* const kPronoms[] = {"moi", "toi", "lui", "nous", "vous", "leur", "le",
                                           "la",  "les", "il",  "elle", "on",   "ils",  "elles"};
    for (const char* p : kPronoms)
        if (pronom == p) return true;
    return false;
}

// Whether «a» (from `debut`) ends the object group of its clause's verb:
// walking back over at most four words read as nouns, adjectives,
// participles or numbers, a determiner that a word read as a finite verb
// stands right before («le programme affiche la page a l’écran»,
// «applique le format a la sélection»). That word may also read as a noun
// («affiche», «liste», «donne»): a noun takes no determiner right after
// it, the verb its object, so the determiner tells them apart, unless it
// opens a superlative after the noun («le programme le plus utilisé a…»).
// «du» and «des» may be the preposition «de» with the article («la page
// des options a changé»): left out. The verb's word stands at the clause's
// start or after a subject (a noun, a proper noun, a subject pronoun),
// never after a determiner or a preposition, whose noun it would be; the
// clause is no relative nor subordinate that may be the subject of a verb
// after it (PropositionHorsSujet: «ce que montre le tableau a…»).
bool VerbeEtObjetAvantA(Liste* const* debuts, int nbJetons, int debut)
{
    static const char* const kDeterminants[] = {"le",   "la",    "l'",  "l\xD5",  "les",   "un",    "une",
                                                "ce",   "cet",   "cette", "ces",  "son",   "sa",    "ses",
                                                "mon",  "ma",    "mes",   "ton",  "ta",    "tes",   "notre",
                                                "nos",  "votre", "vos",   "leurs", "chaque", "plusieurs"};
    int fin = debut;
    for (int mots = 0; mots <= 4; ++mots) {
        const int d = DebutMotAvant(debuts, nbJetons, fin);
        if (d <= 0) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, fin);
        bool determinant = false;
        for (const char* x : kDeterminants) determinant = determinant || mot == x;
        if (determinant) {
            if (mots == 0) return false;
            const std::string premier = FormeEcrite(debuts, nbJetons, fin, FinMotApres(debuts, nbJetons, fin));
            if (premier == "plus" || premier == "moins" || premier == "mieux") return false;
            const int debutVerbe = DebutMotAvant(debuts, nbJetons, d);
            if (debutVerbe < 0 || !UneLectureA(debuts, nbJetons, debutVerbe, [](const Mot* m) {
                    return EstVerbeFini(m) && !EstLectureDeConfusion(m) && !EstParticipePasse(m);
                }))
                return false;
            const int avant = DebutMotAvant(debuts, nbJetons, debutVerbe);
            if (avant >= 0) {
                const std::string motAvant = FormeEcrite(debuts, nbJetons, avant, debutVerbe);
                if (!BornePropositionAvant(motAvant) &&
                    (UneLectureA(debuts, nbJetons, avant,
                                 [](const Mot* m) {
                                     return m->DonneCategorie() == kDeterminant || EstPreposition(m) ||
                                            m->DonneCategorie() == kAdjectif;
                                 }) ||
                     !UneLectureA(debuts, nbJetons, avant, [](const Mot* m) {
                         const uint16_t c = m->DonneCategorie();
                         return c == kNom || c == kNomPropre || c == kPronomSujet;
                     })))
                    return false;
            }
            return PropositionHorsSujet(debuts, nbJetons, debutVerbe);
        }
        const auto groupe = [](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            return EstNomOuAdjectif(m) || EstParticipePasse(m) || c == kNomPropre ||
                   (c >= kNumeralMin && c <= kNumeralMax);
        };
        if (!UneLectureA(debuts, nbJetons, d, groupe) ||
            !ToutesLecturesA(debuts, nbJetons, d,
                             [&](const Mot* m) { return groupe(m) || m->EstVerbe() || EstLectureDeConfusion(m); }))
            return false;
        fin = d;
    }
    return false;
}

// Whether a word read only as a finite verb follows «a» (ending at `fin`)
// in the same clause, within twelve words and before any mark, coordinating
// conjunction or word that opens a clause: «le nom de la macro a exécuter
// apparaît dans la liste», «les données associées a la cellule sont
// perdues». A clause has one finite verb, and that one is the subject's:
// «a» is then the preposition. The words before «a» in its clause open no
// relative nor subordinate, whose verb «a» would be before the main one
// («ce que le programme a en mémoire est perdu»); a word that may also be a
// noun or an adjective («forme», «liste») is no evidence.
bool VerbeFiniApresA(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    for (int d = debut, pas = 0;; ++pas) {
        if (pas == 24) return false;
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) break;
        const std::string mot = FormeEcrite(debuts, nbJetons, avant, d);
        if (BornePropositionAvant(mot)) break;
        if (OuvreSubordonnee(mot) || UneLectureA(debuts, nbJetons, avant, [](const Mot* m) {
                return m->DonneCategorie() == kPronomSujet;
            }))
            return false;
        d = avant;
    }
    for (int d = fin, pas = 0; pas < 12 && d < nbJetons; ++pas) {
        const int f = FinMotApres(debuts, nbJetons, d);
        if (f <= d) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        // The word right after «a» may have no reading as written (an
        // infinitive the lexical stage reads as a participle only).
        if ((mot.empty() && pas > 0) || BornePropositionAvant(mot) || OuvreSubordonnee(mot)) return false;
        if (pas > 0 && UneLectureA(debuts, nbJetons, d, [](const Mot* m) {
                return EstVerbeFini(m) && !EstLectureDeConfusion(m);
            }) &&
            ToutesLecturesA(debuts, nbJetons, d, [](const Mot* m) {
                return (EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m)) || EstLectureDeConfusion(m);
            }) &&
            (mot != "est" || EstVerbeEst(debuts, nbJetons, d)))
            return true;
        d = f;
    }
    return false;
}

// ---- «peu» / «peut»: the adverbs between «pouvoir» and its infinitive ----

// The end of at most two adverbs from `debut` (the end of «peu») that
// stand between «pouvoir» and its infinitive («le fichier peut fort bien
// contenir», «ce sigle peut aussi signifier», «qui peut facilement
// obtenir»): a word of the list or one in «-ment» that reads as nothing
// else; `debut` when none.
int FinAdverbesApresPeu(Liste* const* debuts, int nbJetons, int debut)
{
    static const char* const kAdverbes[] = {"aussi",  "bien", "fort",  "toujours", "parfois",  "souvent",
                                            "encore", "alors", "donc", "m\x90me",   "ensuite",  "d\x8ej\x88",
                                            "tout",   "tr\x8fs"};
    int d = debut;
    for (int pas = 0; pas < 2; ++pas) {
        const int f = d < nbJetons ? FinMotApres(debuts, nbJetons, d) : -1;
        if (f <= d) break;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        bool adverbe = false;
        for (const char* a : kAdverbes) adverbe = adverbe || mot == a;
        if (!adverbe && mot.size() > 4 && mot.compare(mot.size() - 4, 4, "ment") == 0)
            adverbe = ToutesLecturesA(debuts, nbJetons, d, [](const Mot* m) {
                return !EstNomOuAdjectif(m) && !EstParticipePasse(m) && !EstVerbeFini(m) && !EstInfinitif(m) &&
                       m->DonneCategorie() != kDeterminant;
            });
        if (!adverbe) break;
        d = f;
    }
    return d;
}

bool LisMotsAutour(Liste* const* debuts, int nbJetons, const Mot* lecture, MotsAutour& autour)
{
    if (debuts == nullptr || lecture == nullptr || lecture->DonneDebut() < 0 || lecture->DonneFin() > nbJetons)
        return false;
    autour.debut = lecture->DonneDebut();
    autour.fin = lecture->DonneFin();
    autour.texte = FormeEcrite(debuts, nbJetons, autour.debut, autour.fin);
    autour.finApres = FinMotApres(debuts, nbJetons, autour.fin);
    if (autour.finApres > autour.fin) autour.motApres = FormeEcrite(debuts, nbJetons, autour.fin, autour.finApres);
    autour.debutAvant = DebutMotAvant(debuts, nbJetons, autour.debut);
    if (autour.debutAvant >= 0) autour.motAvant = FormeEcrite(debuts, nbJetons, autour.debutAvant, autour.debut);
    return true;
}

}  // namespace

bool AppuiFortHomophone(Liste* const* debuts, int nbJetons, const Mot* lecture)
{
    MotsAutour autour;
    if (!LisMotsAutour(debuts, nbJetons, lecture, autour)) return false;
    const auto& [debut, fin, texte, finApres, motApres, debutAvant, motAvant] = autour;
    const uint16_t categorie = lecture->DonneCategorie();
    const int debutAvantAvant = debutAvant >= 0 ? DebutMotAvant(debuts, nbJetons, debutAvant) : -1;
    const std::string motAvantAvant =
        debutAvantAvant >= 0 ? FormeEcrite(debuts, nbJetons, debutAvantAvant, debutAvant) : std::string();
    if (texte == "ou" && (categorie == kPronomRelatifOu || categorie == kAdverbeInterrogatifOu) && debutAvant >= 0) {
        if (LocutionDeOu(debuts, nbJetons, debutAvant, motAvant, motAvantAvant)) return true;
        return categorie == kPronomRelatifOu && debutAvantAvant >= 0 && EstNomDeLieuOuDeTemps(motAvant) &&
               EstDeterminantEcrit(motAvantAvant) && EstPronomSujetEcrit(motApres) &&
               UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return m->DonneCategorie() == kPronomSujet; }) &&
               !MemeSujetAvant(debuts, nbJetons, debutAvantAvant, motApres) &&
               VerbeFiniApresClitiques(debuts, nbJetons, finApres);
    }
    if (texte == "o\x9d" && categorie == kConjonctionOu)
        return (motAvant == "plus" && motApres == "moins") || (motAvant == "t\x99t" && motApres == "tard") ||
               (motAvant == "oui" && motApres == "non") || (motAvant == "non" && motApres == "oui") ||
               OuEntreGroupesJusquAuPoint(debuts, nbJetons, debutAvant, motAvant, fin) ||
               (motAvant != "l\x88" && motAvant != "partout" && motAvant != "d'" && motAvant != "d\xD5" &&
                (OuAvantParticipePresent(debuts, nbJetons, debutAvant, fin) ||
                 OuAvantDeRepete(debuts, nbJetons, debut, fin) || OuAvantSiElide(debuts, nbJetons, fin)));
    if (texte == "et" && EstVerbeFini(lecture) && lecture->EstLexie(lexie::etre) &&
        (motAvant == "n'" || motAvant == "n\xD5"))
        return true;
    if (texte == "et" && EstVerbeFini(lecture) && lecture->EstLexie(lexie::etre) && debutAvant >= 0 &&
        !CoordinationApres(motApres) && GroupeNominalEnTete(debuts, nbJetons, debut) &&
        (AttributApresEt(debuts, nbJetons, debutAvant, fin, 0) || GroupeUnApresEt(debuts, nbJetons, fin))) {
        for (int i = 0; i < debut; ++i)
            if (VerbeFiniPossible(debuts, nbJetons, i)) return false;
        return SansVerbeFiniApres(debuts, nbJetons, fin) || AttributSeulApresEt(debuts, nbJetons, fin);
    }
    // «et» after an infinitive group that opens the sentence, before the
    // attribute it takes (InfinitifSujetEtAttribut): the group has no verb.
    if (texte == "et" && EstVerbeFini(lecture) && lecture->EstLexie(lexie::etre) &&
        InfinitifSujetEtAttribut(debuts, nbJetons, debut, fin))
        return true;
    // «est» between two bare nouns of a title (EntreNomsDeTitre): the cited
    // words hold no clause of «être», whatever analysis joins them so.
    if (texte == "est" && categorie == kConjonctionEt && EntreNomsDeTitre(debuts, nbJetons, debut, fin)) return true;
    // «a» after a form of «avoir» or a word that takes the preposition's
    // complement (AvoirAvant, MotAvantPrepositionA), or after the verb of
    // a clause that holds it (VerbeDePropositionAvantA, the verb its
    // clitics show or its object group follows: VerbeApresClitiquesAvantA,
    // VerbeEtObjetAvantA), before no
    // participle: «avoir» has no subject there, whatever the analysis
    // that keeps it joins.
    if (texte == "a" && categorie >= 4 && categorie <= 9 && !motApres.empty() && motApres[0] != '-' &&
        !UneLectureA(debuts, nbJetons, fin,
                     [](const Mot* m) { return EstParticipePasse(m) && !EstLectureDeConfusion(m); }) &&
        (AvoirAvant(debuts, nbJetons, debut) ||
         (debutAvant >= 0 && MotAvantPrepositionA(debuts, nbJetons, debutAvant, motAvant)) ||
         VerbeDePropositionAvantA(debuts, nbJetons, debut) ||
         VerbeDeProposition(debuts, nbJetons, debut, nullptr, true) ||
         VerbeApresClitiquesAvantA(debuts, nbJetons, debut) || VerbeEtObjetAvantA(debuts, nbJetons, debut)))
        return true;
    if (texte == "ce" && categorie == kPronomClitique && CeSeulementClitique(debuts, nbJetons, debut, fin)) return true;
    if (texte == "ce" && categorie == kPronomClitique && (motAvant == "ne" || motAvant == "n'" || motAvant == "n\xD5"))
        return ToutesLecturesA(debuts, nbJetons, fin, [](const Mot* m) {
            return (EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m)) || EstLectureDeConfusion(m);
        }) && UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return EstVerbeFini(m); });
    // «ses» before a noun that «-ci» or «-là» ends, «ces» in «à ces dépens»:
    // the text's determiner has no reading there (AppuiCesPourSesOuSesPourCes).
    if ((texte == "ses" || texte == "ces") && categorie == kDeterminant)
        return AppuiCesPourSesOuSesPourCes(debuts, nbJetons, lecture);
    return false;
}

// ---- «et» / «est», «ou» / «où», «ce» / «se», «son» / «sont»: the constructions
// around the confused word ----

namespace {

// Whether the word from `fin` is an adjective or a participle that may
// also read as a finite verb («vide», «ferme», «libre»), with no word read
// as a finite verb that may be one after it (SansVerbeFiniApres): after a
// subject group that opens the sentence and «et», that verb would have no
// subject nor object, so the word is the attribute «être» takes («Le
// fichier et vide.»; «le chat et vide sa gamelle» has an object after it,
// which AttributApresEt refuses).
bool AttributSeulApresEt(Liste* const* debuts, int nbJetons, int fin)
{
    const int finAttribut = FinMotApres(debuts, nbJetons, fin);
    return finAttribut > fin &&
           UneLectureA(debuts, nbJetons, fin,
                       [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipePasse(m); }) &&
           SansVerbeFiniApres(debuts, nbJetons, finAttribut);
}

// Whether «sont» stands right after a word read only as an infinitive (at
// `debutAvant`), before a word (from `fin`, written `motApres`) read only
// as a singular noun, masculine or opening with a vowel, or as a
// participle that is not plural: «afin de sécuriser sont contenu»,
// «explorer sont répertoire». An infinitive takes its object next, which
// the determiner opens; infinitives that are the subject of «être» take an
// attribute that agrees with them in the plural («lire et écrire sont
// utiles»), never a bare singular noun nor a singular participle.
bool SontApresInfinitif(Liste* const* debuts, int nbJetons, int debutAvant, int fin, const std::string& motApres)
{
    return fin < nbJetons && UneLectureA(debuts, nbJetons, debutAvant, EstInfinitif) &&
           ToutesLecturesA(debuts, nbJetons, debutAvant,
                           [](const Mot* m) { return EstInfinitif(m) || EstLectureDeConfusion(m); }) &&
           UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return m->DonneCategorie() == kNom; }) &&
           ToutesLecturesA(debuts, nbJetons, fin, [&](const Mot* m) {
               return EstLectureDeConfusion(m) ||
                      (EstParticipePasse(m) && (m->DonneNombre() & kNombrePluriel) == 0) ||
                      (m->DonneCategorie() == kNom && (m->DonneNombre() & kNombreSingulier) != 0 &&
                       ((m->DonneGenre() & kGenreMasculin) != 0 || CommenceParVoyelle(motApres.c_str())));
           });
}

// Whether «ce» from `debut` to `fin` stands between a subject and its verb
// (CeEntreSujetEtVerbe) before a word that neither the determiner nor the
// pronoun «ce» can take: its readings are finite verbs that are not
// «être», «pouvoir» nor «devoir», and nouns or adjectives that are not
// masculine singular («Marie ce lave les mains.»: «lave» is also a
// feminine noun). An analysis that keeps «ce» there joins a determiner
// to a noun it does not agree with.
bool CeSeulementClitique(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    return fin < nbJetons && CeEntreSujetEtVerbe(debuts, nbJetons, debut, fin) &&
           UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return EstVerbeFini(m) && !EstLectureDeConfusion(m); }) &&
           ToutesLecturesA(debuts, nbJetons, fin, [](const Mot* m) {
               if (EstLectureDeConfusion(m)) return true;
               if (EstNomOuAdjectif(m))
                   return (m->DonneGenre() & kGenreMasculin) == 0 || (m->DonneNombre() & kNombreSingulier) == 0;
               return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m) && !m->EstLexie(lexie::etre) &&
                      !m->EstLexie(lexie::pouvoir) && !m->EstLexie(lexie::devoir);
           });
}

// Whether the sentence opens with a determiner, a word read as a noun and
// as no finite verb, then a word read as a finite verb of the third person
// singular in the indicative, its other readings nouns, and the words from
// there to the word before `debut` (one at least: the verb's object)
// neither bound nor open a clause nor read only as finite verbs: the third
// word is the clause's verb, a noun right after the subject's noun taking
// a determiner or a preposition («Le script copie les fichiers est les
// réglages du compte.»; «La copie des fichiers est lente.» has its noun
// right after the determiner). The lexical stage's test of the same name
// walks its links; this one reads the chart.
bool VerbeApresSujetEnTete(Liste* const* debuts, int nbJetons, int debut)
{
    std::vector<int> mots;
    for (int d = DebutMotAvant(debuts, nbJetons, debut); d >= 0; d = DebutMotAvant(debuts, nbJetons, d)) {
        if (mots.size() == 12) return false;
        mots.push_back(d);
    }
    if (mots.size() < 4 || mots.back() != 0) return false;
    std::reverse(mots.begin(), mots.end());
    if (!UneLectureA(debuts, nbJetons, mots[0], [](const Mot* m) { return m->DonneCategorie() == kDeterminant; }) ||
        !UneLectureA(debuts, nbJetons, mots[1], [](const Mot* m) { return m->DonneCategorie() == kNom; }) ||
        UneLectureA(debuts, nbJetons, mots[1], [](const Mot* m) { return EstVerbeFini(m) && !EstLectureDeConfusion(m); }))
        return false;
    if (!UneLectureA(debuts, nbJetons, mots[2],
                     [](const Mot* m) {
                         return EstVerbeFini(m) && !EstLectureDeConfusion(m) && (m->DonnePersonnes() & kPersonne3) != 0 &&
                                (m->DonneNombre() & kNombreSingulier) != 0 && (m->DonneModes() & kModeIndicatif) != 0;
                     }) ||
        !ToutesLecturesA(debuts, nbJetons, mots[2], [](const Mot* m) {
            return (EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m)) || m->DonneCategorie() == kNom ||
                   EstLectureDeConfusion(m);
        }))
        return false;
    for (std::size_t i = 3; i < mots.size(); ++i) {
        const int fin = i + 1 < mots.size() ? mots[i + 1] : debut;
        const std::string forme = FormeEcrite(debuts, nbJetons, mots[i], fin);
        if (BornePropositionAvant(forme) || OuvreSubordonnee(forme) ||
            ToutesLecturesA(debuts, nbJetons, mots[i],
                            [](const Mot* m) { return EstVerbeFini(m) || EstLectureDeConfusion(m); }))
            return false;
    }
    return true;
}

// Whether «où» (ending at `fin`) stands between two nouns each right after
// a definite article («le», «la», «l’», «les»), the first at
// `debutAvant`, no word after the second to the sentence's end read as a
// finite verb that may be one there (SansVerbeFiniApres): «tu prends le
// train où le bus ?», «indiquez le nom où l’adresse du serveur». The
// relative opens a clause that holds its verb, after its subject («la
// maison où le train passe») or before it («la ville où habite ma sœur»);
// the conjunction joins two groups of one kind. The second noun may also
// read as a verb after the article read as a clitic («bus», «adresse»):
// the verb would have no subject there.
bool OuEntreGroupesDefinis(Liste* const* debuts, int nbJetons, int debutAvant, int fin)
{
    const auto defini = [](const std::string& a) {
        return a == "le" || a == "la" || a == "l'" || a == "l\xD5" || a == "les";
    };
    const auto nom = [](const Mot* m) { return m->DonneCategorie() == kNom && !EstLectureDeConfusion(m); };
    const int debutArticle = DebutMotAvant(debuts, nbJetons, debutAvant);
    if (debutArticle < 0 || !defini(FormeEcrite(debuts, nbJetons, debutArticle, debutAvant)) ||
        !UneLectureA(debuts, nbJetons, debutAvant, nom))
        return false;
    const int finArticle = FinMotApres(debuts, nbJetons, fin);
    if (finArticle <= fin || !defini(FormeEcrite(debuts, nbJetons, fin, finArticle))) return false;
    const int finNom = FinMotApres(debuts, nbJetons, finArticle);
    return finNom > finArticle && UneLectureA(debuts, nbJetons, finArticle, nom) &&
           SansVerbeFiniApres(debuts, nbJetons, finNom);
}

// Whether the word from `fin` (after «Se» opening the sentence) reads as
// a masculine singular noun that opens with a consonant, and the word
// after it as a finite verb of the third person singular and as no
// participle, infinitive, noun nor adjective: «Se livre est passionnant.»,
// «Se chemin mène au village.». Read as the reflexive clitic, «se» would
// make the first word its verb, which leaves the second no subject; the
// determiner «ce» makes the first word the subject's noun. «Se livre à ses
// passions» (a preposition after the verb) is left alone.
bool CeEnTeteDevantNomEtVerbe(Liste* const* debuts, int nbJetons, int fin)
{
    const int finNom = FinMotApres(debuts, nbJetons, fin);
    if (finNom <= fin || finNom >= nbJetons) return false;
    const std::string nom = FormeEcrite(debuts, nbJetons, fin, finNom);
    if (nom.empty() || CommenceParVoyelle(nom.c_str())) return false;
    if (!UneLectureA(debuts, nbJetons, fin, [](const Mot* m) {
            return m->DonneCategorie() == kNom && (m->DonneGenre() & kGenreMasculin) != 0 &&
                   (m->DonneNombre() & kNombreSingulier) != 0 && !EstLectureDeConfusion(m);
        }))
        return false;
    constexpr uint16_t kTroisiemePersonne = 0x04;
    return UneLectureA(debuts, nbJetons, finNom,
                       [](const Mot* m) {
                           return EstVerbeFini(m) && !EstLectureDeConfusion(m) &&
                                  (m->DonnePersonnes() & kTroisiemePersonne) != 0 &&
                                  (m->DonneNombre() & kNombreSingulier) != 0;
                       }) &&
           ToutesLecturesA(debuts, nbJetons, finNom, [](const Mot* m) {
               return (EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m)) || EstLectureDeConfusion(m);
           });
}

// Whether the words from `fin` open a clause of their own: a subject
// pronoun of the third person, «nous» or «vous», then a word read as a
// finite verb whose person and number it takes, and as no adjective,
// participle nor infinitive. After «est» the pronoun would be an inverted
// subject written without its hyphen, which takes the attribute or the
// participle «être» calls for («où est il allé», «ce qu’il dit est il
// vrai ?»); a verb of its own makes it the subject of a second clause,
// which the conjunction joins («il chante est il danse»).
bool PropositionApresEst(Liste* const* debuts, int nbJetons, int fin)
{
    const int finPronom = FinMotApres(debuts, nbJetons, fin);
    if (finPronom <= fin || finPronom >= nbJetons) return false;
    const std::string pronom = FormeEcrite(debuts, nbJetons, fin, finPronom);
    uint8_t personne = 0x04;
    uint8_t nombre = kNombreSingulier;
    if (pronom == "ils" || pronom == "elles") nombre = kNombrePluriel;
    else if (pronom == "nous") {
        personne = 0x01;
        nombre = kNombrePluriel;
    } else if (pronom == "vous") {
        personne = 0x02;
        nombre = kNombrePluriel;
    } else if (pronom != "il" && pronom != "elle" && pronom != "on")
        return false;
    return UneLectureA(debuts, nbJetons, finPronom,
                       [&](const Mot* m) {
                           return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m) &&
                                  (m->DonnePersonnes() & personne) != 0 && (m->DonneNombre() & nombre) != 0;
                       }) &&
           !UneLectureA(debuts, nbJetons, finPronom, [](const Mot* m) {
               return m->DonneCategorie() == kAdjectif || EstParticipePasse(m) || EstInfinitif(m);
           });
}

// Whether the group whose last word is at `debutAvant` opens with «du»,
// «de la» or «des» within three words, and `motApres` (after «est»)
// repeats that article: the verb of the clause takes two partitive
// objects that the conjunction joins («il mange du pain est du
// fromage»). «être» takes a group opened by «du» as its attribute after a
// subject («le problème est du côté du serveur»), never after an object
// opened by the same article; the caller asks the clause before for its
// verb (VerbeDeProposition).
bool GroupesPartitifsAutourDeEst(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motApres)
{
    if (motApres != "du" && motApres != "des" && motApres != "de") return false;
    if (!UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->DonneCategorie() == kNom; }))
        return false;
    if (motApres != "de") return DebutDeterminantDuGroupe(debuts, nbJetons, debutAvant, motApres, 3) >= 0;
    const int la = DebutDeterminantDuGroupe(debuts, nbJetons, debutAvant, "la", 3);
    return la > 0 && FormeEcrite(debuts, nbJetons, DebutMotAvant(debuts, nbJetons, la), la) == "de";
}

// Whether «son» (from `debut`) stands between a plural subject and, from
// `attribut`, a plural adjective or participle that its other readings
// make a plural noun too («les enfants son partis», «les voisins son
// contents»): the word before «son» reads as a plural noun, a subject
// group (NomSujetAvant: no verb nor preposition before it), and as no
// singular noun; the word after reads as a plural adjective or participle
// and otherwise only as a plural noun or a singular finite verb, which
// the plural subject cannot take («partis» is also a simple past of the
// first person). The singular determiner would take
// a plural noun there, which agrees with neither; «être» takes the
// attribute that agrees with the subject. «Il donne aux enfants son
// livre» (a complement, a singular noun) is left alone.
bool SujetPlurielEtAttributAutourDeSon(Liste* const* debuts, int nbJetons, int debut, int attribut)
{
    const int debutSujet = DebutMotAvant(debuts, nbJetons, debut);
    if (debutSujet < 0 || !NomSujetAvant(debuts, nbJetons, debut)) return false;
    const auto pluriel = [](const Mot* m) {
        return (m->DonneNombre() & kNombreSingulier) == 0 && (m->DonneNombre() & kNombrePluriel) != 0;
    };
    const auto nomPluriel = [&](const Mot* m) { return m->DonneCategorie() == kNom && pluriel(m); };
    if (!UneLectureA(debuts, nbJetons, debutSujet, nomPluriel) ||
        UneLectureA(debuts, nbJetons, debutSujet, [](const Mot* m) {
            return (m->DonneCategorie() == kNom || m->DonneCategorie() == kNomPropre) &&
                   (m->DonneNombre() & kNombreSingulier) != 0 && !EstLectureDeConfusion(m);
        }))
        return false;
    const auto accorde = [&](const Mot* m) {
        return (m->DonneCategorie() == kAdjectif || EstParticipePasse(m)) && pluriel(m);
    };
    return UneLectureA(debuts, nbJetons, attribut, accorde) &&
           ToutesLecturesA(debuts, nbJetons, attribut,
                           [&](const Mot* m) {
                               return accorde(m) || nomPluriel(m) || EstLectureDeConfusion(m) ||
                                      (EstVerbeFini(m) && (m->DonneNombre() & kNombrePluriel) == 0);
                           });
}

}  // namespace

// ---- «et» and «est»: the title between guillemets, the group «entre» opens, a
// demonstrative subject, an attribute of another number ----

namespace {

// Whether the word from `debut` to `fin` is a word of a title's noun group
// as the text writes it: a noun, an adjective, a participle or a proper
// noun, no determiner, and no finite verb unless `premier` (the noun that
// opens the title, also a verb: «Sauvegarde», «Pilotes»).
bool MotDeTitreEcrit(Liste* const* debuts, int nbJetons, int debut, int fin, bool premier)
{
    bool nom = false;
    bool exclu = false;
    PourLecturesEcrites(debuts, nbJetons, debut, fin, [&](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        nom = nom || c == kNom || c == kNomPropre || (!premier && (c == kAdjectif || EstParticipePasse(m)));
        exclu = exclu || c == kDeterminant || (!premier && EstVerbeFini(m));
    });
    return nom && !exclu;
}

// Whether «est» over [debut, fin) stands between two bare nouns of a title
// cited between guillemets: back to the opening guillemet, at most five
// words of a noun group with no determiner, the first a noun; after
// «est», a bare noun that is no adjective nor participle, or «de», then
// the words of a noun group up to the closing guillemet («consultez la
// section « Sauvegarde est restauration »», «« Outils de copie est de
// synchronisation »»). A title leaves out the determiners that a clause
// of «être» gives its subject; an adjective after «est» is the attribute
// a proverb may take without them, and a finite verb inside makes the
// cited words a clause.
bool EntreNomsDeTitre(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    const auto estDe = [](const std::string& f) { return f == "de" || f == "d'" || f == "d\xD5"; };
    for (int d = debut, pas = 0;; ++pas) {
        const int a = d > 0 ? DebutMotAvant(debuts, nbJetons, d) : -1;
        if (a < 0 || pas == 5) return false;
        const int p = DebutMotAvant(debuts, nbJetons, a);
        const bool premier = p >= 0 && FormeEcrite(debuts, nbJetons, p, a) == "\xC7";
        if (!(pas > 0 && !premier && estDe(FormeEcrite(debuts, nbJetons, a, d))) &&
            !MotDeTitreEcrit(debuts, nbJetons, a, d, premier))
            return false;
        if (premier) break;
        d = a;
    }
    for (int d = fin, pas = 0;; ++pas) {
        const int f = d < nbJetons ? FinMotApres(debuts, nbJetons, d) : -1;
        if (f <= d || pas == 5) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        if (mot == "\xC8") return pas > 0;
        const bool de = estDe(mot);
        if (!de && !MotDeTitreEcrit(debuts, nbJetons, d, f, false)) return false;
        if (pas == 0 && !de && UneLectureA(debuts, nbJetons, d, [](const Mot* m) {
                return m->DonneCategorie() == kAdjectif || EstParticipePasse(m);
            }))
            return false;
        d = f;
    }
}

// Whether «est» at `debut` follows the group that «entre» opens within six
// words, none of them a finite verb nor a clause's bound, in a clause that
// holds its finite verb before «entre» and opens the sentence or follows a
// comma («il voit une différence entre un fichier lié est son original»):
// the preposition takes two groups joined by «et», and «être» has no
// subject left there («la différence entre les deux est la taille» holds
// no verb before «entre»). The caller asks a determiner after «est».
bool ApresGroupeDEntre(Liste* const* debuts, int nbJetons, int debut)
{
    int d = debut;
    for (int pas = 0; pas < 7; ++pas) {
        const int a = d > 0 ? DebutMotAvant(debuts, nbJetons, d) : -1;
        if (a < 0) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, a, d);
        if (mot == "entre") {
            std::string ouverture;
            return pas > 1 && VerbeDeProposition(debuts, nbJetons, a, &ouverture, true, true) &&
                   (ouverture.empty() || ouverture == ",");
        }
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot) ||
            UneLectureA(debuts, nbJetons, a, [](const Mot* m) { return EstVerbeFini(m); }))
            return false;
        d = a;
    }
    return false;
}

// Whether the word before «et» over `debutAvant` ends a noun group whose
// determiner at `debutGroupe` is singular as written («la», «le», «un»,
// «cette»…), the word itself read only as a plural adjective, participle
// or noun, and the attribute at `attribut` read only as a singular
// adjective or participle («La taille des autres fichiers anciens et
// similaire.»): «et» would join two adjectives of different numbers to
// one noun; the attribute agrees with the group's singular noun, as
// «être» takes it. «La liste des fichiers anciens et récents» agrees.
bool AttributDUnAutreNombre(Liste* const* debuts, int nbJetons, int debutAvant, int attribut, int debutGroupe)
{
    static const char* const kSinguliers[] = {"le",  "la",  "l'",    "l\xD5",  "un",    "une", "ce",    "cet",
                                              "cette", "mon", "ma",   "ton",   "ta",    "son", "sa",    "notre",
                                              "votre", "chaque"};
    const int finDeterminant = FinMotApres(debuts, nbJetons, debutGroupe);
    if (debutGroupe < 0 || finDeterminant <= debutGroupe || debutAvant <= debutGroupe) return false;
    const std::string determinant = FormeEcrite(debuts, nbJetons, debutGroupe, finDeterminant);
    bool singulier = false;
    for (const char* d : kSinguliers) singulier = singulier || determinant == d;
    if (!singulier) return false;
    const auto seulement = [](const Mot* m, uint16_t nombre) {
        return (m->DonneNombre() & nombre) != 0 && (m->DonneNombre() & ~nombre & (kNombreSingulier | kNombrePluriel)) == 0;
    };
    return UneLectureA(debuts, nbJetons, debutAvant,
                       [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipePasse(m); }) &&
           UneLectureA(debuts, nbJetons, attribut,
                       [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipePasse(m); }) &&
           ToutesLecturesA(debuts, nbJetons, debutAvant,
                           [&](const Mot* m) {
                               return (EstNomOuAdjectif(m) || EstParticipePasse(m)) && seulement(m, kNombrePluriel);
                           }) &&
           ToutesLecturesA(debuts, nbJetons, attribut, [&](const Mot* m) {
               return ((EstNomOuAdjectif(m) || EstParticipePasse(m)) && seulement(m, kNombreSingulier)) ||
                      EstLectureDeConfusion(m);
           });
}

// Whether the word before `debut` is «cela», «ceci» or «ça» opening its
// clause (DebutPropositionDuGroupe: the sentence's start, after «si»,
// «que», «comme»…, or after a phrase that opens the sentence): the
// pronoun is the subject there, whose verb «et» would leave out («Cela
// et décrit dans le guide.», «comme cela et décrit plus haut»).
bool DemonstratifSujetAvant(Liste* const* debuts, int nbJetons, int debut)
{
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debut);
    if (debutAvant < 0) return false;
    const std::string mot = FormeEcrite(debuts, nbJetons, debutAvant, debut);
    return (mot == "cela" || mot == "ceci" ||
            mot ==
                "\x8d"
                "a") &&
           DebutPropositionDuGroupe(debuts, nbJetons, debut) == debutAvant;
}

// The end of at most two adverbs from `debut` that may stand between
// «être» and its attribute (FinAdverbeAvantAttribut, and «plus», «moins»
// before the adjective: «et bien plus facile»); `debut` when none.
int FinAdverbesAvantAttribut(Liste* const* debuts, int nbJetons, int debut)
{
    int d = debut;
    for (int pas = 0; pas < 2; ++pas) {
        const int f = d < nbJetons ? FinMotApres(debuts, nbJetons, d) : -1;
        if (f <= d) break;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        const int suite = mot == "plus" || mot == "moins" ? f : FinAdverbeAvantAttribut(debuts, nbJetons, d, f, mot);
        if (suite == d || mot == "donc") break;
        d = suite;
    }
    return d;
}

// Whether «et» over [debut, fin) follows an infinitive group that opens
// the sentence and stands before the attribute «être» gives it: the
// sentence's first word reads only as an infinitive (perhaps also a
// noun), at most twelve words up to «et», none a possible finite verb
// (VerbeFiniPossible) nor a clause's bound or opener, the word before «et»
// no adjective nor participle; after «et», past at most two adverbs, a
// word read only as an adjective or a participle that may be masculine
// singular, as an infinitive subject wants, and no possible finite verb
// after it to the final point («Écrire des données dans ces fichiers et
// parfois utile.»). «Lire des livres anciens et rares» joins two
// adjectives, «Manger des fruits et légumes» two nouns.
bool InfinitifSujetEtAttribut(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    const std::string point = FormeEcrite(debuts, nbJetons, nbJetons - 1, nbJetons);
    if ((point != "." && point != "!") || debut <= 0) return false;
    if (!UneLectureA(debuts, nbJetons, 0, EstInfinitif) ||
        !ToutesLecturesA(debuts, nbJetons, 0,
                         [](const Mot* m) { return EstInfinitif(m) || m->DonneCategorie() == kNom; }))
        return false;
    int mots = 0;
    int debutAvant = 0;
    for (int d = FinMotApres(debuts, nbJetons, 0); d < debut; ++mots) {
        const int f = FinMotApres(debuts, nbJetons, d);
        if (f <= d || f > debut || mots == 12) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot) || VerbeFiniPossible(debuts, nbJetons, d))
            return false;
        debutAvant = d;
        d = f;
    }
    if (mots == 0 || UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) {
            return m->DonneCategorie() == kAdjectif || EstParticipePasse(m);
        }))
        return false;
    const int attribut = FinAdverbesAvantAttribut(debuts, nbJetons, fin);
    const int finAttribut = attribut < nbJetons ? FinMotApres(debuts, nbJetons, attribut) : -1;
    return finAttribut > attribut &&
           UneLectureA(debuts, nbJetons, attribut,
                       [](const Mot* m) {
                           return (m->DonneGenre() & kGenreMasculin) != 0 &&
                                  (m->DonneNombre() & kNombreSingulier) != 0;
                       }) &&
           ToutesLecturesA(debuts, nbJetons, attribut,
                           [](const Mot* m) {
                               return m->DonneCategorie() == kAdjectif || EstParticipePasse(m) ||
                                      EstLectureDeConfusion(m);
                           }) &&
           SansVerbeFiniApres(debuts, nbJetons, finAttribut);
}

}  // namespace

// ---- «et» for «est»: a clause left without its verb ----

namespace {

// What the clause walked from `debut` holds up to its end (a punctuation
// mark that bounds a clause, a word that opens a subordinate or a
// relative clause, the sentence's end), the attribute of «et» ending right
// before `debut`: kAutreVerbe when a word may be a finite verb there
// (VerbeFiniPossible), kPredicatCoordonne when the clause goes on, before
// any such word, with «et» and a word read only as a finite verb of the
// third person or the verb «est» (EstVerbeEst): a second predicate with no
// subject of its own, which the subject group shares with a first one
// («Cette technique et assez pratique et fonctionne avec…»), else
// kSansVerbe. A word right after «en» that follows the attribute is the
// noun of a set phrase («pris en charge», «mis en forme»): «en» as a clitic
// takes its verb after a subject, never after an attribute.
enum class SuiteAttribut { kSansVerbe, kPredicatCoordonne, kAutreVerbe };

SuiteAttribut SuiteApresAttributDeEt(Liste* const* debuts, int nbJetons, int debut)
{
    int d = debut;
    bool apresEn = false;
    while (d < nbJetons) {
        const int f = FinMotApres(debuts, nbJetons, d);
        if (f <= d) {
            ++d;
            continue;
        }
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        if (mot == "et" && f < nbJetons) {
            const int finVerbe = FinMotApres(debuts, nbJetons, f);
            const std::string verbe = finVerbe > f ? FormeEcrite(debuts, nbJetons, f, finVerbe) : std::string();
            if ((verbe == "est" && EstVerbeEst(debuts, nbJetons, f)) ||
                (!verbe.empty() && ToutesLecturesA(debuts, nbJetons, f, [](const Mot* m) {
                    return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m) &&
                           (m->DonnePersonnes() & 4) != 0;
                })))
                return SuiteAttribut::kPredicatCoordonne;
        }
        if (OuvreSubordonnee(mot) || BornePropositionAvant(mot)) return SuiteAttribut::kSansVerbe;
        if (!apresEn && VerbeFiniPossible(debuts, nbJetons, d)) return SuiteAttribut::kAutreVerbe;
        apresEn = d == debut && mot == "en";
        d = f;
    }
    return SuiteAttribut::kSansVerbe;
}

// «et» for «est» in a clause that needs a verb and has none but it: the
// noun group that opens the clause (GroupeNominalEnTete, the clause's start
// by DebutPropositionDuGroupe) before «et», then, past an adverb of degree
// or in «-ment» (FinAdverbeAvantAttribut), an adjective or a participle
// that agrees in number with the group's determiner, its other readings
// nouns or finite verbs (a verb there would take an object, and the word
// after the attribute closes its group: a bound of the clause, a
// preposition or an adverb, never a noun it would be the epithet of), and
// no word that may be a finite verb after it to the clause's
// end (SuiteApresAttributDeEt). That holds, whatever the word before «et»:
// - when the clause opens after «si», «lorsque», «quand» or «puisque»: a
//   subordinate clause has a verb, the main clause may be a caption («Si
//   le texte japonais et codé en UTF-8, …»; «le texte japonais et codé»
//   alone joins two epithets);
// - when the clause goes on with «et» and a finite verb that has no
//   subject of its own (kPredicatCoordonne: «Cette technique et assez
//   pratique et fonctionne…»).
// In a clause that opens the sentence with no such verb after, the word
// before «et» reads as no adjective nor participle that «et» would join to
// the attribute («le chat noir et blanc»), as AttributApresEt asks, the
// clause then walked as above («La résolution du nom et actuellement prise
// en charge par…»).
bool EtPourEstSansVerbeDeProposition(Liste* const* debuts, int nbJetons, int debutAvant, int debut, int fin)
{
    const int debutGroupe = DebutPropositionDuGroupe(debuts, nbJetons, debut);
    if (debutGroupe < 0 || debutAvant < debutGroupe || !GroupeNominalEnTete(debuts, nbJetons, debut, debutGroupe))
        return false;
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    if (finApres <= fin) return false;
    const int attribut =
        FinAdverbeAvantAttribut(debuts, nbJetons, fin, finApres, FormeEcrite(debuts, nbJetons, fin, finApres));
    const int finAttribut = attribut < nbJetons ? FinMotApres(debuts, nbJetons, attribut) : -1;
    if (finAttribut <= attribut) return false;
    // An adjective before a noun is its epithet («les fichiers et anciens
    // dossiers»): the attribute closes its group, before a bound of the
    // clause, a preposition or an adverb.
    if (finAttribut < nbJetons) {
        const int finSuivant = FinMotApres(debuts, nbJetons, finAttribut);
        const std::string suivant =
            finSuivant > finAttribut ? FormeEcrite(debuts, nbJetons, finAttribut, finSuivant) : std::string();
        if (!BornePropositionAvant(suivant) && !OuvreSubordonnee(suivant) &&
            !UneLectureA(debuts, nbJetons, finAttribut, EstPreposition) &&
            !ToutesLecturesA(debuts, nbJetons, finAttribut, [](const Mot* m) {
                const uint16_t c = m->DonneCategorie();
                return c >= 35 && c <= 37;
            }))
            return false;
    }
    uint16_t nombre = 0;
    PourLecturesEcrites(debuts, nbJetons, debutGroupe, -1, [&](const Mot* m) {
        if (m->DonneCategorie() == kDeterminant) nombre = static_cast<uint16_t>(nombre | m->DonneNombre());
    });
    const auto accorde = [nombre](const Mot* m) {
        return (m->DonneCategorie() == kAdjectif || EstParticipePasse(m)) && (m->DonneNombre() & nombre) != 0;
    };
    if (nombre == 0 || !UneLectureA(debuts, nbJetons, attribut, accorde) ||
        !ToutesLecturesA(debuts, nbJetons, attribut, [](const Mot* m) {
            return m->DonneCategorie() == kAdjectif || EstParticipePasse(m) || m->DonneCategorie() == kNom ||
                   EstVerbeFini(m) || EstLectureDeConfusion(m);
        }))
        return false;
    const SuiteAttribut suite = SuiteApresAttributDeEt(debuts, nbJetons, finAttribut);
    if (suite == SuiteAttribut::kAutreVerbe) return false;
    if (suite == SuiteAttribut::kPredicatCoordonne) return true;
    if (debutGroupe > 0) {
        const std::string ouvrant =
            FormeEcrite(debuts, nbJetons, DebutMotAvant(debuts, nbJetons, debutGroupe), debutGroupe);
        static const char* const kOuvrants[] = {"si",         "s'",    "s\xD5",   "lorsque", "lorsqu'",
                                                "lorsqu\xD5", "quand", "puisque", "puisqu'", "puisqu\xD5"};
        for (const char* o : kOuvrants)
            if (ouvrant == o) return true;
        return false;
    }
    return !UneLectureA(debuts, nbJetons, debutAvant,
                        [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipePasse(m); });
}

}  // namespace

bool AppuiLocalHomophone(Liste* const* debuts, int nbJetons, const Mot* lecture)
{
    MotsAutour autour;
    if (!LisMotsAutour(debuts, nbJetons, lecture, autour)) return false;
    const auto& [debut, fin, texte, finApres, motApres, debutAvant, motAvant] = autour;
    const auto apres = [&](auto&& test) { return UneLectureA(debuts, nbJetons, fin, test); };
    const auto seulementApres = [&](auto&& test) { return ToutesLecturesA(debuts, nbJetons, fin, test); };
    if (AppuiSaPresPret(debuts, nbJetons, lecture)) return true;
    if (EstVerbeFini(lecture)) {
        const bool avoir = lecture->EstLexie(lexie::avoir);
        const bool etre = lecture->EstLexie(lexie::etre);
        if ((texte == "\x88" || texte == "et" || texte == "son" || texte == "peu" || texte == "on") &&
            !(texte == "et" && CoordinationApres(motApres)) && SujetCliticAvant(debuts, nbJetons, debut, lecture))
            return true;
        // Right after «ne»: the negation takes a verb or a clitic next,
        // never a determiner nor an adverb («ils ne son pas prêts», «cela
        // ne peu pas attendre»).
        if ((texte == "son" || texte == "peu") && motAvant == "ne" && debutAvant > 0) return true;
        // «n’et»: the elided negation stands before a verb or a clitic that
        // opens with a vowel, never before the conjunction («cette fonction
        // n’et disponible que…»).
        if (texte == "et" && etre && (motAvant == "n'" || motAvant == "n\xD5")) return true;
        // «son» before what the determiner cannot take: a plural
        // determiner («ce son les choix»), or, past at most one adverb, a
        // word read only as a plural adjective or participle («les
        // expressions son utilisées», «elles son plus faciles»): the
        // determiner agrees with a singular noun that follows it. The word
        // before is no preposition, determiner nor verb (the group «de son
        // …» is a complement).
        if (texte == "son" && etre && SonAvantArticle(debuts, nbJetons, debutAvant, finApres, motApres)) return true;
        // «Ce son» opening a clause before a plural determiner, perhaps
        // past an adverb («Ce son les choix», «ce son souvent des
        // fichiers»): the noun «son» takes no determiner after it, «des»
        // right after it is its complement («ce son des cloches»), which
        // an adverb between leaves no place.
        if (texte == "son" && etre && motAvant == "ce" && finApres > fin) {
            const int debutCe = debutAvant;
            const int avantCe = DebutMotAvant(debuts, nbJetons, debutCe);
            const bool ouvre = avantCe < 0 || BornePropositionAvant(FormeEcrite(debuts, nbJetons, avantCe, debutCe));
            static const char* const kPluriels[] = {"les", "ces", "mes", "tes", "nos", "vos", "leurs"};
            bool pluriel = false;
            for (const char* d : kPluriels) pluriel = pluriel || motApres == d;
            const int finSuite = FinMotApres(debuts, nbJetons, finApres);
            const std::string suite =
                finSuite > finApres ? FormeEcrite(debuts, nbJetons, finApres, finSuite) : std::string();
            bool apresAdverbe = suite == "des";
            for (const char* d : kPluriels) apresAdverbe = apresAdverbe || suite == d;
            if (ouvre && (pluriel || (apresAdverbe && ToutesLecturesA(debuts, nbJetons, fin, [](const Mot* m) {
                                          const uint16_t c = m->DonneCategorie();
                                          return (c >= 35 && c <= 37) || EstLectureDeConfusion(m);
                                      }))))
                return true;
        }
        if (texte == "son" && etre && debutAvant >= 0 && !UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) {
                const uint16_t c = m->DonneCategorie();
                return EstPreposition(m) || c == kDeterminant || m->EstVerbe();
            })) {
            static const char* const kPluriels[] = {"les", "des", "ces", "mes", "tes", "nos", "vos", "leurs"};
            for (const char* d : kPluriels)
                if (motApres == d) return true;
            int d = fin;
            // The adverbs of degree and time that stand between «être» and
            // its attribute, whatever other readings the lexicon gives
            // them («plus» is also a past of «plaire»): «elles son plus
            // faciles», «ils son souvent utilisés».
            static const char* const kAdverbes[] = {
                "plus",     "moins",  "tr\x8fs",    "trop", "aussi",   "si",       "souvent",
                "toujours", "encore", "d\x8ej\x88", "bien", "parfois", "rarement", "g\x8en\x8eralement"};
            bool adverbe = false;
            for (const char* a : kAdverbes) adverbe = adverbe || motApres == a;
            if (finApres > fin && adverbe) d = finApres;
            if (finApres > fin && d == fin &&
                UneLectureA(debuts, nbJetons, fin,
                            [](const Mot* m) {
                                const uint16_t c = m->DonneCategorie();
                                return c >= 35 && c <= 37;
                            }) &&
                ToutesLecturesA(debuts, nbJetons, fin, [](const Mot* m) {
                    const uint16_t c = m->DonneCategorie();
                    return (c >= 35 && c <= 37) || EstLectureDeConfusion(m);
                }))
                d = finApres;
            if (ToutesLecturesA(debuts, nbJetons, d, [](const Mot* m) {
                    return (m->DonneCategorie() == kAdjectif || EstParticipePasse(m)) &&
                           (m->DonneNombre() & kNombreSingulier) == 0;
                }))
                return true;
            if (d < nbJetons && SujetPlurielEtAttributAutourDeSon(debuts, nbJetons, debut, d)) return true;
            // A participle of both numbers («pris», «mis», «compris») after
            // the plural subject, before a preposition or the clause's end:
            // no noun follows it that the determiner could take («la
            // plupart des appareils matériels son pris en charge»).
            const int finParticipe = d < nbJetons ? FinMotApres(debuts, nbJetons, d) : -1;
            if (finParticipe > d && d == fin &&
                UneLectureA(debuts, nbJetons, d,
                            [](const Mot* m) {
                                return EstParticipePasse(m) && (m->DonneNombre() & kNombrePluriel) != 0 &&
                                       !EstLectureDeConfusion(m);
                            }) &&
                ToutesLecturesA(debuts, nbJetons, d,
                                [](const Mot* m) {
                                    return EstParticipePasse(m) || m->DonneCategorie() == kAdjectif ||
                                           EstLectureDeConfusion(m) ||
                                           (EstVerbeFini(m) && (m->DonneNombre() & kNombrePluriel) == 0);
                                }) &&
                (finParticipe >= nbJetons || BornePropositionAvant(FormeEcrite(debuts, nbJetons, finParticipe,
                                                                               FinMotApres(debuts, nbJetons, finParticipe))) ||
                 UneLectureA(debuts, nbJetons, finParticipe, EstPreposition))) {
                const int debutSujet = DebutMotAvant(debuts, nbJetons, debut);
                if (NomSujetAvant(debuts, nbJetons, debut) &&
                    ToutesLecturesA(debuts, nbJetons, debutSujet, [](const Mot* m) {
                        return (EstNomOuAdjectif(m) && (m->DonneNombre() & kNombreSingulier) == 0) ||
                               EstLectureDeConfusion(m);
                    }))
                    return true;
            }
        }
        bool y = false;
        if (SujetPronomAvant(debuts, nbJetons, DebutAvantClitiques(debuts, nbJetons, debut, &y)))
            return (avoir && y) || apres([avoir](const Mot* m) {
                       const uint16_t c = m->DonneCategorie();
                       return EstParticipePasse(m) || c == kDeterminant || (avoir ? c == kNom : c == kAdjectif);
                   });
        // «et» right after the relative «qui» before a participle or an
        // adjective: the relative takes its verb next («le fichier qui et
        // créé», «ce qui et utile»); «qui et quoi», «qui et comment»
        // coordinate two pronouns or adverbs, which take no attribute. The
        // word after may also read as a noun («utile»).
        if (etre && texte == "et" && QuiAvant(debuts, nbJetons, debut) && !CoordinationApres(motApres) &&
            apres([](const Mot* m) { return EstParticipePasse(m) || m->DonneCategorie() == kAdjectif; }) &&
            seulementApres([](const Mot* m) {
                return EstParticipePasse(m) || m->DonneCategorie() == kAdjectif || m->DonneCategorie() == kNom ||
                       EstLectureDeConfusion(m);
            }))
            return true;
        // The same past adverbs («ce qui et bien plus facile»,
        // FinAdverbesAvantAttribut).
        if (etre && texte == "et" && QuiAvant(debuts, nbJetons, debut) && !CoordinationApres(motApres)) {
            const int d = FinAdverbesAvantAttribut(debuts, nbJetons, fin);
            if (d > fin &&
                UneLectureA(debuts, nbJetons, d,
                            [](const Mot* m) { return EstParticipePasse(m) || m->DonneCategorie() == kAdjectif; }) &&
                ToutesLecturesA(debuts, nbJetons, d, [](const Mot* m) {
                    return EstParticipePasse(m) || m->DonneCategorie() == kAdjectif ||
                           m->DonneCategorie() == kNom || EstLectureDeConfusion(m);
                }))
                return true;
        }
        // «cela», «ceci» or «ça» opening its clause before «et» and what
        // «être» takes (DemonstratifSujetAvant, AttributApresEt; «un» and
        // a noun group only at the sentence's start).
        if (etre && texte == "et" && !CoordinationApres(motApres) && DemonstratifSujetAvant(debuts, nbJetons, debut) &&
            AttributApresEt(debuts, nbJetons, debutAvant, fin, debutAvant))
            return true;
        if (etre && texte == "et" && InfinitifSujetEtAttribut(debuts, nbJetons, debut, fin)) return true;
        // «on» before «été» or a determiner that is never a clitic: the
        // pronoun takes its verb or a clitic next, «avoir» takes these
        // («les données on un volume», «les règles on été suivies»).
        if (avoir && texte == "on" &&
            (motApres == "\x8ert\x8e" || motApres == "un" || motApres == "une" || motApres == "des" ||
             motApres == "du" || motApres == "ces" || motApres == "plusieurs" || motApres == "chacun"))
            return true;
        // «peu» between a subject and an infinitive: the adverb before an
        // infinitive follows a verb or a preposition («il faut peu
        // dormir», «de peu manger»), never a subject («cela peu
        // provoquer», «le débit peu être maximisé»).
        // The adverbs may stand between («le fichier peu fort bien
        // contenir», FinAdverbesApresPeu), and the subject be «qui».
        if (texte == "peu" && lecture->EstLexie(lexie::pouvoir) &&
            InfinitifApres(debuts, nbJetons, FinAdverbesApresPeu(debuts, nbJetons, fin)) &&
            (NomSujetAvant(debuts, nbJetons, debut) || motAvant == "cela" || motAvant == "qui" ||
             motAvant == "\x8d"
                         "a" ||
             motAvant == "ceci"))
            return true;
        // «peu être» and a past participle (perhaps also an adjective): the
        // passive infinitive takes its adverb after a verb or a preposition
        // («il faut peu être vu», «pour peu être remarqué»), the verb
        // «pouvoir» a subject's last word, a noun, an adjective or a name
        // the lexicon does not know («cet éditeur interne peu être
        // remplacé»). The word before is no preposition, adverb nor
        // determiner, and reads as a noun or an adjective if it reads as a
        // verb («interne» is also one of «interner»).
        if (texte == "peu" && lecture->EstLexie(lexie::pouvoir) && motApres == "\x90tre" && debutAvant >= 0 &&
            finApres > fin && UneLectureA(debuts, nbJetons, finApres, EstParticipePasse) &&
            ToutesLecturesA(debuts, nbJetons, finApres,
                            [](const Mot* m) {
                                return EstParticipePasse(m) || m->DonneCategorie() == kAdjectif ||
                                       EstLectureDeConfusion(m);
                            }) &&
            !UneLectureA(debuts, nbJetons, debutAvant,
                         [](const Mot* m) {
                             const uint16_t c = m->DonneCategorie();
                             return EstPreposition(m) || (c >= 35 && c <= 37) || c == kDeterminant;
                         }) &&
            (UneLectureA(debuts, nbJetons, debutAvant,
                         [](const Mot* m) { return EstNomOuAdjectif(m) || m->DonneCategorie() == kNomPropre; }) ||
             !UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->EstVerbe(); })))
            return true;
        // «qui et» before a determiner, after the relative's antecedent: the
        // relative takes its verb next, «être» a noun group as attribute
        // («un format qui et le plus courant»); two pronouns or adverbs
        // coordinated by «et» take no determiner after them («qui et
        // comment»), and an interrogative «qui» follows a verb («sais pas
        // qui et»).
        if (etre && texte == "et" && QuiAvant(debuts, nbJetons, debut) && debutAvant > 0 &&
            AttributNominalApresEt(motApres) &&
            UneLectureA(debuts, nbJetons, DebutMotAvant(debuts, nbJetons, debutAvant), [](const Mot* m) {
                const uint16_t c = m->DonneCategorie();
                return (c == kNom || c == kNomPropre) && !m->EstVerbe() && !EstLectureDeConfusion(m);
            }))
            return true;
        // A clause whose subject group opens it, at the sentence's start or
        // after «si», «que», «lorsque»…, with no finite verb in it but the
        // confused word (AttributApresEt).
        if (etre && texte == "et" && !CoordinationApres(motApres)) {
            const int debutGroupe = DebutPropositionDuGroupe(debuts, nbJetons, debut);
            if (debutGroupe >= 0 && GroupeNominalEnTete(debuts, nbJetons, debut, debutGroupe) &&
                AttributApresEt(debuts, nbJetons, debutAvant, fin, debutGroupe))
                return true;
        }
        // The same where the clause needs the verb it lacks, or the walk of
        // what follows the attribute reads a set phrase after «en»
        // (EtPourEstSansVerbeDeProposition).
        if (etre && texte == "et" && !CoordinationApres(motApres) && debutAvant >= 0 &&
            EtPourEstSansVerbeDeProposition(debuts, nbJetons, debutAvant, debut, fin))
            return true;
        // The same after an incise between commas that follows the subject
        // group opening the sentence (DebutInciseAvant), no finite verb
        // after «et» to the sentence's end: «Le paquet, même après sa mise
        // à jour, et configuré avec des droits adaptés.»
        if (etre && texte == "et" && !CoordinationApres(motApres)) {
            const int debutIncise = DebutInciseAvant(debuts, nbJetons, debut);
            if (debutIncise > 0 && GroupeNominalEnTete(debuts, nbJetons, debutIncise) &&
                SansVerbeFiniApres(debuts, nbJetons, fin) &&
                AttributApresEt(debuts, nbJetons, DebutMotAvant(debuts, nbJetons, debutIncise), fin, 0))
                return true;
        }
        // A sentence of one clause whose only place for a verb is the
        // confused word: «Le repas et prêt.», «Le bus à du retard.». The
        // subject group opens the sentence, a final point closes it, and
        // what follows is what the verb takes and the text's word cannot
        // join to the noun before: after «et», an adjective or participle,
        // the noun before no adjective («le chat noir et blanc»); after
        // «à», a partitive article («du», «de la», «des»).
        // For «et», the group may run longer («Le premier compte
        // d’utilisateur et créé»), and an adverb in «-ment» may stand
        // between it and the attribute («et normalement créé»).
        if ((avoir || etre) &&
            (texte == "et" ? GroupeNominalEnTete(debuts, nbJetons, debut)
                           : GroupeSujetEnTete(debuts, nbJetons, debut)) &&
            SansVerbeFiniApres(debuts, nbJetons, fin)) {
            const int finAdverbe =
                texte == "et" ? FinAdverbeAvantAttribut(debuts, nbJetons, fin, finApres, motApres) : fin;
            if (etre && texte == "et" &&
                UneLectureA(debuts, nbJetons, finAdverbe,
                            [](const Mot* m) { return EstParticipePasse(m) || m->DonneCategorie() == kAdjectif; }) &&
                ToutesLecturesA(debuts, nbJetons, finAdverbe,
                                [](const Mot* m) {
                                    return EstParticipePasse(m) || m->DonneCategorie() == kAdjectif ||
                                           m->DonneCategorie() == kNom;
                                }) &&
                (!UneLectureA(debuts, nbJetons, debutAvant,
                              [](const Mot* m) { return m->DonneCategorie() == kAdjectif; }) ||
                 NomSeulApresDeterminant(debuts, nbJetons, debutAvant, finAdverbe)))
                return true;
            if (avoir && texte == "\x88" && (motApres == "du" || motApres == "des")) return true;
        }
        // «à» after the noun group or the proper noun alone that opens a
        // sentence with no other place for its verb (GroupeNominalEnTete,
        // SansVerbeFiniApres), before a possessive or a bare noun of
        // «avoir»'s set phrases: «Debian à sa propre manière de…», «Le
        // client à raison.». A caption joins a place or a time with «à» and
        // an article («Paul à la plage.»), not these.
        if (avoir && texte == "\x88" && GroupeNominalEnTete(debuts, nbJetons, debut) &&
            SansVerbeFiniApres(debuts, nbJetons, fin)) {
            static const char* const kApres[] = {"sa",    "son",  "ses",   "leur", "leurs", "raison", "tort",
                                                 "faim",  "soif", "peur",  "besoin", "lieu", "envie", "honte"};
            for (const char* a : kApres)
                if (motApres == a) return true;
        }
        // «et» between a noun and a participle alone joins two of them as
        // often as it stands for «est» («des noms et prénoms»): only the
        // subject group that opens the sentence is sure.
        return NomSujetAvant(debuts, nbJetons, debut) && ParticipeSeulApres(debuts, nbJetons, fin, avoir) &&
               (texte != "et" || GroupeSujetEnTete(debuts, nbJetons, debut));
    }
    bool y = false;
    const uint16_t categorie = lecture->DonneCategorie();
    if (categorie == kPronomClitique) {
        const int avant = DebutAvantClitiques(debuts, nbJetons, debut, &y);
        if ((SujetPronomAvant(debuts, nbJetons, avant) || QuiAvant(debuts, nbJetons, avant)) &&
            apres([](const Mot* m) { return EstVerbeFini(m); }))
            return true;
        // «ce» before an infinitive that is no noun: the determiner takes a
        // noun, the pronoun a relative or «être»; the clitic «se» its verb
        // («de ce connecter», «avant de ce terminer»; «pour ce faire» is the
        // pronoun's set phrase).
        // «ce» right after the negation's «ne»: the negation takes a verb
        // or a clitic next, never a determiner nor the pronoun «ce»,
        // which comes before it («ce n’est pas»; «il ne ce trouve pas»).
        if (texte == "ce" && (motAvant == "ne" || motAvant == "n'" || motAvant == "n\xD5")) return true;
        // «ce» between a noun subject (NomSujetAvant) or «cela», «ça»,
        // «ceci» and a word read only as a finite verb: the determiner takes
        // a noun next and the pronoun «ce» opens its own clause, whose verb
        // is «être», «pouvoir» or «devoir» («ce fut», «ce doit être»), never
        // after a subject; the clitic «se» takes its verb («les enfants ce
        // couchent tôt»; «le livre que ce garçon lit» has no subject before
        // «ce»). After a noun that names a word or a kind of words, «ce» is
        // the word named («le pronom ce perdait sa voyelle»).
        static const char* const kNomsDeMots[] = {"mot",       "terme",  "pronom",   "d\x8eterminant",
                                                  "article",   "forme",  "adjectif", "adverbe",
                                                  "particule", "lettre", "graphie",  "d\x8emonstratif"};
        bool motNomme = false;
        for (const char* n : kNomsDeMots) motNomme = motNomme || motAvant == n;
        if (texte == "ce" && finApres > fin && !motNomme &&
            (NomSujetAvant(debuts, nbJetons, debut) || motAvant == "cela" || motAvant == "ceci" ||
             motAvant ==
                 "\x8d"
                 "a") &&
            seulementApres([](const Mot* m) {
                return EstVerbeFini(m) && !EstParticipePasse(m) && !m->EstLexie(lexie::etre) &&
                       !m->EstLexie(lexie::pouvoir) && !m->EstLexie(lexie::devoir);
            }))
            return true;
        if (texte == "ce" && !motNomme && CeEntreSujetEtVerbe(debuts, nbJetons, debut, fin)) return true;
        return texte == "ce" && motApres != "faire" && seulementApres(EstInfinitif);
    }
    if (categorie == kPronomDemonstratif) return apres([](const Mot* m) { return EstNe(m); });
    // «mes» before a determiner, a subject pronoun or an adverb that opens
    // a clause or a group: the possessive takes its noun next, or an
    // adjective, a number, «plus» or «très» before it («mes deux fils»,
    // «mes très chers amis»); the conjunction takes what they open («mes
    // les anciens systèmes», «mes leur comportement», «mes plutôt le
    // manuel»).
    if (texte == "mes" && categorie == kConjonctionMais &&
        (MotApresMais(motApres) || MesSansGroupeNominal(debuts, nbJetons, fin)))
        return true;
    // «peut» right after the determiner «un» or after «très»: a finite
    // verb follows neither (its subject «l’un», «pas un» is written
    // otherwise), the adverb does («un peu long», «très peu»).
    if (texte == "peut" && categorie == kAdverbePeu) {
        const int debutAvantAvant = debutAvant >= 0 ? DebutMotAvant(debuts, nbJetons, debutAvant) : -1;
        const std::string motAvantAvant =
            debutAvantAvant >= 0 ? FormeEcrite(debuts, nbJetons, debutAvantAvant, debutAvant) : std::string();
        if (motAvant == "tr\x8fs" ||
            (motAvant == "un" && motAvantAvant != "l'" && motAvantAvant != "l\xD5" && motAvantAvant != "pas"))
            return true;
    }
    // «se» before «qui», «que» or a word that is only a noun or adjective:
    // the clitic takes a verb, the pronoun «ce» a relative («de se qui est
    // mentionné»), the determiner a noun («se document»), masculine
    // singular and starting with a consonant, as «ce» wants.
    if (texte == "se" && (categorie == 121 || categorie == 122 || categorie == kDeterminant) &&
        (motApres == "qui" || motApres == "que" || motApres == "qu'" || motApres == "qu\xD5" || motApres == "dont"))
        return true;
    // «se» before the negation's «ne»: the reflexive clitic comes after
    // «ne» («il ne se passe rien»), never before it; the pronoun «ce»
    // opens its clause there («Se n’est pas grave.», «mais se ne sera pas
    // long»). The chart may hold the determiner's reading only there: its
    // detection proposes the same word.
    // A «se» after a noun, an adjective or a determiner is the word named
    // («le pronom se n’est qu’un complément»): left alone.
    const bool ce = categorie == 121 || categorie == 122 || categorie == kDeterminant;
    const bool seNomme = debutAvant >= 0 && UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) {
                             return EstNomOuAdjectif(m) || m->DonneCategorie() == kDeterminant;
                         });
    if (texte == "se" && ce && !seNomme && apres(EstNe)) return true;
    // «se» before «être» and an attribute (CeDevantEtreEtAttribut).
    if (texte == "se" && ce && !seNomme && CeDevantEtreEtAttribut(debuts, nbJetons, fin)) return true;
    // «se» before a word that is only a preposition: the clitic takes its
    // verb, another clitic or «ne» next, never a preposition; the pronoun
    // «ce» opens a relative through one («vérifier se pour quoi elles sont
    // prévues», «se à quoi il pense»). «en» and «y» are clitics too.
    if (texte == "se" && ce && !seNomme && finApres > fin && motApres != "en" && motApres != "y" &&
        seulementApres([](const Mot* m) { return EstPreposition(m) || EstLectureDeConfusion(m); }) &&
        apres([](const Mot* m) { return EstPreposition(m) && !EstLectureDeConfusion(m); }))
        return true;
    // «Se» opening the sentence before «pouvoir» or «devoir» and «être»:
    // the clitic has no subject before it, and these verbs take their
    // subject «ce» there («Se peut être utile.»); an inverted subject
    // after a hyphen («Se peut-il…») is the clitic's own question. Other
    // verbs may open a sentence of a guide that leaves its subject out
    // («Se trouve dans le menu»): left alone.
    if (texte == "se" && ce && debutAvant < 0 && finApres > fin &&
        ToutesLecturesA(debuts, nbJetons, fin,
                        [](const Mot* m) {
                            return EstVerbeFini(m) && (m->EstLexie(lexie::pouvoir) || m->EstLexie(lexie::devoir));
                        }) &&
        FormeEcrite(debuts, nbJetons, finApres, FinMotApres(debuts, nbJetons, finApres)) == "\x90tre")
        return true;
    // «Se» opening the sentence or following a comma, before a form of
    // «être» and a determiner: the reflexive clitic has no subject there,
    // and «être» takes no noun group after it but as the attribute of the
    // pronoun «ce» («Se sont mes amis.», «…, se sont des fichiers»; «ils
    // se sont les premiers inscrits» has its subject).
    if (texte == "se" && ce && (debutAvant < 0 || motAvant == ",") && finApres > fin) {
        static const char* const kEtre[] = {"sont", "fut", "f\x9et", "sera", "seront", "serait", "\x8etait",
                                            "\x8etaient"};
        bool etre = false;
        for (const char* e : kEtre) etre = etre || motApres == e;
        // The word after reads as a determiner; its other readings may be
        // a pronoun or a noun («un», «une», «la»), which «être» takes no
        // more after a reflexive clitic that opens the sentence; a
        // participle or an adjective («se sont mis») leaves it alone.
        if (etre &&
            UneLectureA(debuts, nbJetons, finApres, [](const Mot* m) { return m->DonneCategorie() == kDeterminant; }) &&
            ToutesLecturesA(debuts, nbJetons, finApres, [](const Mot* m) {
                const uint16_t c = m->DonneCategorie();
                return c == kDeterminant || c == kNom || (c >= kPronomPremier && c <= kPronomDernier) ||
                       (c >= kNumeralMin && c <= kNumeralMax) || EstLectureDeConfusion(m);
            }))
            return true;
    }
    if (texte == "se" && categorie == kDeterminant && debutAvant < 0 && CeEnTeteDevantNomEtVerbe(debuts, nbJetons, fin))
        return true;
    if (texte == "se" && categorie == kDeterminant && !CommenceParVoyelle(motApres.c_str()) &&
        seulementApres([](const Mot* m) {
            return EstNomOuAdjectif(m) && (m->DonneGenre() & kGenreMasculin) != 0 &&
                   (m->DonneNombre() & kNombreSingulier) != 0;
        }))
        return true;
    // «sont» right after a preposition before a singular noun, masculine
    // or opening with a vowel: a preposition takes a noun group, never a
    // finite verb next («avec sont système», «dans sont répertoire», «de
    // sont apprentissage»). Not after a word that is also a verb or a
    // pronoun («entre», «contre»).
    // «sont» after a clause that already holds its finite verb, before a
    // singular noun, masculine or opening with a vowel: the verb has no
    // subject left there, the determiner opens the object («le système
    // arrête sont action»), as for «a» and «est».
    if (texte == "sont" && categorie == kDeterminant && VerbeDeProposition(debuts, nbJetons, debut) &&
        apres([](const Mot* m) { return m->DonneCategorie() == kNom; }) && seulementApres([&](const Mot* m) {
            return EstNomOuAdjectif(m) && (m->DonneNombre() & kNombreSingulier) != 0 &&
                   ((m->DonneGenre() & kGenreMasculin) != 0 || CommenceParVoyelle(motApres.c_str()));
        }))
        return true;
    // «sont» right after a word read only as an infinitive, before a
    // singular noun (SontApresInfinitif).
    if (texte == "sont" && categorie == kDeterminant && debutAvant >= 0 &&
        SontApresInfinitif(debuts, nbJetons, debutAvant, fin, motApres))
        return true;
    if (texte == "sont" && categorie == kDeterminant && SontAvantNomEtVerbe(debuts, nbJetons, fin, motApres))
        return true;
    // After a preposition, the word after «sont» is what the determiner
    // takes whatever its other readings as a verb or a participle («dans
    // sont sens», «de sont archive», «en fonction de sont contenu»): a
    // noun or an adjective of the singular, and no reading of the plural
    // alone, which «son» would not agree with.
    if (texte == "sont" && categorie == kDeterminant && debutAvant >= 0 &&
        UneLectureA(debuts, nbJetons, debutAvant, EstPreposition) &&
        !UneLectureA(debuts, nbJetons, debutAvant,
                     [](const Mot* m) { return m->EstVerbe() || EstPronomPersonnel(m) || EstNomOuAdjectif(m); }) &&
        apres([&](const Mot* m) {
            return EstNomOuAdjectif(m) && !EstLectureDeConfusion(m) && (m->DonneNombre() & kNombreSingulier) != 0 &&
                   ((m->DonneGenre() & kGenreMasculin) != 0 || CommenceParVoyelle(motApres.c_str()));
        }) &&
        !apres([](const Mot* m) {
            return (EstNomOuAdjectif(m) || EstParticipePasse(m)) && !EstLectureDeConfusion(m) &&
                   (m->DonneNombre() & kNombreSingulier) == 0;
        }))
        return true;
    // «là» before a word that is only a feminine singular noun or
    // adjective, starting with a consonant: the adverb stands before a
    // verb, an adverb, a preposition or a relative («là où», «là
    // encore»), the determiner before its noun («sur là machine», «là
    // première chose»).
    if (texte == "l\x88" && categorie == kDeterminant && !CommenceParVoyelle(motApres.c_str()) &&
        (motAvant.empty() || motAvant.back() != '-')) {
        const auto feminin = [](const Mot* m) {
            return EstNomOuAdjectif(m) && (m->DonneGenre() & kGenreFeminin) != 0 &&
                   (m->DonneNombre() & kNombreSingulier) != 0;
        };
        // The adverb after «y» and «avoir» («il y a là matière à
        // réflexion», «il y avait là foule»), or after a finite verb
        // before a bare noun that «à» completes («on trouve là matière à
        // débat»): the noun is the locution's, with no determiner.
        if (debutAvant > 0) {
            const int debutY = DebutMotAvant(debuts, nbJetons, debutAvant);
            if (debutY >= 0 && FormeEcrite(debuts, nbJetons, debutY, debutAvant) == "y" &&
                (motAvant == "a" || motAvant == "avait" || motAvant == "aura" || motAvant == "aurait" ||
                 motAvant == "eut" || motAvant == "ait"))
                return false;
        }
        if (debutAvant >= 0 && UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return EstVerbeFini(m); })) {
            const int finNom = FinMotApres(debuts, nbJetons, fin);
            const int finSuite = finNom > fin ? FinMotApres(debuts, nbJetons, finNom) : finNom;
            if (finSuite > finNom && FormeEcrite(debuts, nbJetons, finNom, finSuite) == "\x88") return false;
        }
        if (seulementApres(feminin)) return true;
        // «la plupart» is the determiner's set phrase; the adverb never
        // stands before «plupart».
        if (motApres == "plupart") return true;
        // A noun that is also a finite verb («table», «figure», «touche»)
        // or a feminine participle («mise», «vue»): «là» may open an
        // inverted clause («de là vient le problème», «là figure la
        // liste», «de là part une route»), whose subject follows the verb.
        // The determiner stands where a noun group opens: after a
        // preposition («sur là machine», «lors de là mise à jour»), at the
        // sentence's start («Là commande suivante…») or after a word that
        // is only an infinitive («presser là touche»); and the word after
        // the noun can open no inverted subject: no determiner, subject
        // pronoun, proper noun nor adverb («là pousse encore la vigne»);
        // an acronym the lexicon does not know names the noun there («là
        // commande SQL»).
        bool prepositionAvant = false;
        PourLecturesEcritesAvant(debuts, nbJetons, debut,
                                 [&](const Mot* m) { prepositionAvant = prepositionAvant || EstPreposition(m); });
        const bool infinitifAvant = debutAvant >= 0 && ToutesLecturesA(debuts, nbJetons, debutAvant, [](const Mot* m) {
                                        return EstInfinitif(m) && !EstNomOuAdjectif(m) && !EstLectureDeConfusion(m);
                                    });
        const auto participeFeminin = [](const Mot* m) {
            return EstParticipePasse(m) && (m->DonneGenre() & kGenreFeminin) != 0 &&
                   (m->DonneNombre() & kNombreSingulier) != 0;
        };
        const int apresNom = FinMotApres(debuts, nbJetons, fin);
        return (prepositionAvant || motAvant.empty() || infinitifAvant) && apres(feminin) &&
               seulementApres([&](const Mot* m) {
                   return feminin(m) || EstVerbeFini(m) || participeFeminin(m) || EstLectureDeConfusion(m);
               }) &&
               apresNom > fin && !UneLectureA(debuts, nbJetons, apresNom, [](const Mot* m) {
                   const uint16_t c = m->DonneCategorie();
                   return c == kDeterminant || c == kPronomSujet || (c == kNomPropre && !EstSigleInconnu(m)) ||
                          (c >= 35 && c <= 37);
               });
    }
    // «a» before an infinitive where no subject pronoun stands before it:
    // «avoir» takes a participle, the preposition an infinitive
    // («destinés a être exécutés», «pensez a écrire»); and «a» opening the
    // sentence before a determiner or an infinitive («A l'heure
    // actuelle»): the verb has no subject there. «mise a jour» is the
    // noun's set phrase.
    if (texte == "a" && categorie >= 4 && categorie <= 9) {
        if (AvoirAvant(debuts, nbJetons, debut)) return true;
        // The words that take the preposition's complement
        // (MotAvantPrepositionA), the verb of a clause that holds its
        // subject (VerbeDePropositionAvantA), a title's bare noun
        // (NomNuEnTeteAvantA), a range's first end
        // (BornesDIntervalleAutourDeA), an infinitive of aim
        // (InfinitifDeButAvantA), a group a preposition opens
        // (GroupePrepositionnelEnTeteAvantA), a verb its clitics show
        // (VerbeApresClitiquesAvantA), a pronoun after a hyphen
        // (PronomApresTraitAvantA), the object group of the clause's verb
        // (VerbeEtObjetAvantA), a finite verb after it in its clause
        // (VerbeFiniApresA): «avoir» has no subject there, unless a
        // participle follows, which a subject the walks missed may take
        // («un résultat supérieur a été obtenu»).
        const bool participe =
            apres([](const Mot* m) { return EstParticipePasse(m) && !EstLectureDeConfusion(m); });
        if (!participe && !motApres.empty() && motApres[0] != '-' &&
            ((debutAvant >= 0 && MotAvantPrepositionA(debuts, nbJetons, debutAvant, motAvant)) ||
             VerbeDePropositionAvantA(debuts, nbJetons, debut) || NomNuEnTeteAvantA(debuts, nbJetons, debut) ||
             BornesDIntervalleAutourDeA(debuts, nbJetons, debut, fin) || InfinitifDeButAvantA(debuts, nbJetons, debut) ||
             GroupePrepositionnelEnTeteAvantA(debuts, nbJetons, debut) ||
             VerbeApresClitiquesAvantA(debuts, nbJetons, debut) || PronomApresTraitAvantA(debuts, nbJetons, debut) ||
             VerbeEtObjetAvantA(debuts, nbJetons, debut) || VerbeFiniApresA(debuts, nbJetons, debut, fin)))
            return true;
        // «A titre de…» opening the sentence: the verb has no subject there.
        if (debutAvant < 0 && motApres == "titre") return true;
        // «mise à jour», «mise à niveau», «mettre à jour»: «avoir» takes
        // neither bare noun, whatever stands before (the noun «mise» may
        // be a subject elsewhere, not before «a jour»).
        if ((motAvant == "mise" || motAvant == "mises" || motAvant == "mis" || motAvant == "mettre") &&
            (motApres == "jour" || motApres == "niveau"))
            return true;
        // After a clause that holds its verb, «a» has no subject: the
        // preposition, unless a participle follows («le fichier a été
        // supprimé» names a subject the walk may have missed) or a hyphen
        // («aussi le code a-t-il…»).
        if (VerbeDeProposition(debuts, nbJetons, debut, nullptr, true) && !motApres.empty() && motApres[0] != '-' &&
            !apres([](const Mot* m) { return EstParticipePasse(m); }))
            return true;
        // The lexical stage reads an infinitive in «-er» right after «a» as
        // the participle only («a oublier» leaves «oublié»): the word then
        // has no reading as written. After a clause that holds its verb,
        // «a» is the preposition and the infinitive as written is right
        // («ils ont tendance a oublier»); after a subject, the participle
        // is («il a oublier»).
        // The same before a finite verb of the clause (VerbeFiniApresA:
        // «le nom de la macro a exécuter apparaît»).
        if ((VerbeDeProposition(debuts, nbJetons, debut, nullptr, true) || VerbeFiniApresA(debuts, nbJetons, debut, fin)) &&
            InfinitifLuParticipe(debuts, nbJetons, fin))
            return true;
        if (!SujetPronomAvant(debuts, nbJetons, debut) && !QuiAvant(debuts, nbJetons, debut) &&
            LocutionDeAApres(debuts, nbJetons, fin, false))
            return true;
        if (SujetPronomAvant(debuts, nbJetons, debut) || QuiAvant(debuts, nbJetons, debut) ||
            NomSujetAvant(debuts, nbJetons, debut) || motAvant == "cela" ||
            motAvant ==
                "\x8d"
                "a" ||
            motAvant == "ce" || motAvant == "y")
            return false;
        if (InfinitifApres(debuts, nbJetons, fin) || LocutionDeAApres(debuts, nbJetons, fin, true)) return true;
        return debutAvant < 0 && apres([](const Mot* m) { return m->DonneCategorie() == kDeterminant; });
    }
    // «où» between two words that are only nouns or adjectives, the second
    // with no determiner («écran où clavier», «double où simple»): the
    // relative opens a clause, a subject or a verb after it; and «où» after
    // «plus» before «moins», or before «non» closing the clause.
    if ((texte == "o\x9d") && categorie == kConjonctionOu) {
        if (LocutionRelativeSansVerbe(debuts, nbJetons, fin)) return false;
        if (motAvant == "plus" && motApres == "moins") return true;
        // Two groups of one kind and no verb after (OuEntreGroupesDefinis).
        if (debutAvant >= 0 && OuEntreGroupesDefinis(debuts, nbJetons, debutAvant, fin)) return true;
        // Two subjects the plural verb takes (SujetsCoordonnesApresOu).
        if (debutAvant >= 0 && SujetsCoordonnesApresOu(debuts, nbJetons, fin)) return true;
        // «tôt où tard»: the set phrase is the conjunction's.
        if (motAvant == "t\x99t" && motApres == "tard") return true;
        // «où bien» is the conjunction's «ou bien» but before the
        // quantity «bien des» («là où bien des gens…») or «bien sûr».
        if (motApres == "bien" && finApres > fin) {
            const int finBien = FinMotApres(debuts, nbJetons, finApres);
            const std::string suite = finBien > finApres ? FormeEcrite(debuts, nbJetons, finApres, finBien) : "";
            if (suite != "des" && suite != "de" && suite != "du" && suite != "d'" && suite != "d\xD5" &&
                suite != "s\x9er" && suite != ",")
                return true;
        }
        // «où» before a word read only as a finite verb of the second
        // person plural with no inverted subject after it: the relative and
        // the interrogative take a subject before such a verb («où vous
        // cliquez», «où cliquez-vous ?»), the conjunction joins a second
        // order («appuyez sur Entrée où cliquez sur OK»). A participle of
        // the same form beside it is no clause's verb either («cliquez
        // dessus où faites un clic droit»: «faites» is also «fait»'s).
        const auto deuxiemePluriel = [](const Mot* m) {
            return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m) && m->DonnePersonnes() == 2 &&
                   (m->DonneNombre() & kNombreSingulier) == 0 && (m->DonneNombre() & kNombrePluriel) != 0;
        };
        if (finApres > fin && apres(deuxiemePluriel) && seulementApres([&](const Mot* m) {
                return deuxiemePluriel(m) || EstParticipePasse(m) || EstLectureDeConfusion(m);
            })) {
            const int finSuite = FinMotApres(debuts, nbJetons, finApres);
            const std::string suite =
                finSuite > finApres ? FormeEcrite(debuts, nbJetons, finApres, finSuite) : std::string();
            if (suite.empty() || suite[0] != '-') return true;
        }
        // «où» between «oui» and «non», or between two numbers («un où
        // deux», «deux où trois fois», «l’un où l’autre»): the relative takes
        // a noun or «là» as antecedent, and these name none.
        if ((motAvant == "oui" && motApres == "non") || (motAvant == "non" && motApres == "oui")) return true;
        if (EstNombreEcrit(motAvant) && (EstNombreEcrit(motApres) || motApres == "plusieurs" ||
                                         ((motApres == "l'" || motApres == "l\xD5") && motAvant == "un")))
            return true;
        // «où» before the preposition that opened the group before it in
        // the same clause («à gauche où à droite», «avec un disque où avec
        // une clé»): the conjunction joins two groups of one kind; a
        // relative rarely opens with a preposition, and «où en» is the
        // interrogative's («où en est-il»). No finite verb stands between.
        if (PrepositionRepetee(debuts, nbJetons, debut, motApres)) return true;
        // «où» before a bare present participle (OuAvantParticipePresent),
        // before «de» repeated from the group before and a possessive or a
        // bare noun (OuAvantDeRepete), before «s’il» (OuAvantSiElide).
        if (motAvant != "l\x88" && motAvant != "partout" && motAvant != "d'" && motAvant != "d\xD5" &&
            (OuAvantParticipePresent(debuts, nbJetons, debutAvant, fin) ||
             OuAvantDeRepete(debuts, nbJetons, debut, fin) || OuAvantSiElide(debuts, nbJetons, fin) ||
             OuDansSujetDeSubordonnee(debuts, nbJetons, debut, fin) ||
             OuEntreVerbesSansSujet(debuts, nbJetons, debutAvant, fin) ||
             OuEntreAdverbesEnMent(debuts, nbJetons, debutAvant, fin)))
            return true;
        const int finApresNon = finApres;
        if (motApres == "non" && (finApresNon >= nbJetons || FormeEcrite(debuts, nbJetons, finApresNon, -1) == "." ||
                                  FormeEcrite(debuts, nbJetons, finApresNon, -1) == ","))
            return true;
        // The relative and the interrogative open a clause: neither stands
        // right after a preposition that takes a noun group («avec où
        // sans», «sur où sous»; «d’où», «par où», «jusqu’où», «vers où»,
        // «depuis où» are theirs), nor before «sinon», nor before «de» or
        // «à» and an infinitive («corriger où de contourner»: the relative
        // takes a subject or a verb, the interrogative an infinitive
        // straight).
        static const char* const kPrepositions[] = {"avec", "sans",  "sous",  "sur",   "dans",
                                                    "chez", "entre", "selon", "parmi", "contre"};
        for (const char* p : kPrepositions)
            if (motAvant == p) return true;
        if (motApres == "sinon") return true;
        if (EntreDeuxCitations(debuts, nbJetons, motAvant, fin)) return true;
        if (motAvant != "d'" && motAvant != "d\xD5" && motAvant != "importe" && motAvant != "l\x88" &&
            motAvant != "partout" && SansVerbeAvantFermant(debuts, nbJetons, debut, fin))
            return true;
        if ((motApres == "de" || motApres == "d'" || motApres == "d\xD5" || motApres == "\x88") &&
            ToutesLecturesA(debuts, nbJetons, finApres, EstInfinitif))
            return true;
        // Between two infinitives, the second a bare one, «où» asks where
        // only after a verb that asks, knows, tells or looks for («savoir
        // où aller», «indiquer où enregistrer»); otherwise the two
        // infinitives are coordinated («pour programmer où éditer»).
        if (debutAvant >= 0 && ToutesLecturesA(debuts, nbJetons, debutAvant, EstInfinitif) &&
            seulementApres(EstInfinitif)) {
            static const char* const kInterrogent[] = {"savoir",
                                                       "demander",
                                                       "chercher",
                                                       "rechercher",
                                                       "trouver",
                                                       "retrouver",
                                                       "voir",
                                                       "choisir",
                                                       "d\x8e"
                                                       "cider",
                                                       "indiquer",
                                                       "montrer",
                                                       "dire",
                                                       "expliquer",
                                                       "ignorer",
                                                       "comprendre",
                                                       "deviner",
                                                       "regarder",
                                                       "oublier",
                                                       "apprendre",
                                                       "rappeler",
                                                       "imaginer",
                                                       "pr\x8e"
                                                       "ciser",
                                                       "d\x8eterminer",
                                                       "v\x8erifier",
                                                       "noter",
                                                       "penser",
                                                       "h\x8esiter",
                                                       "situer",
                                                       "rep\x8erer",
                                                       "localiser",
                                                       "d\x8e"
                                                       "couvrir",
                                                       "conna\x94tre",
                                                       "d\x8e"
                                                       "finir",
                                                       "sp\x8e"
                                                       "cifier",
                                                       "s\x8electionner",
                                                       "signaler",
                                                       "afficher",
                                                       "interroger",
                                                       "r\x8e"
                                                       "fl\x8e"
                                                       "chir",
                                                       "observer",
                                                       "examiner",
                                                       "contr\x99ler",
                                                       "aller",
                                                       "venir",
                                                       "partir",
                                                       "savoir",
                                                       "pouvoir",
                                                       "devoir",
                                                       "vouloir",
                                                       "conseiller",
                                                       "sugg\x8erer",
                                                       "proposer",
                                                       "d\x8esigner",
                                                       "pointer"};
            for (const char* v : kInterrogent)
                if (motAvant == v) return false;
            return true;
        }
        // The relative and the interrogative open a clause that holds its
        // verb, finite or an infinitive («où aller»): where no word after
        // «où» reads as either up to the final point that closes the
        // sentence (an infinitive after a preposition is a complement's:
        // SansVerbePourOuApres), «où» joins two groups («l’utilisation commerciale où
        // la modification de contenu.», «filaire où sans fil.»). A question
        // may leave its verb out («où ça ?»): the point must be a full
        // stop. Not opening the sentence, nor in the set phrases that leave
        // the verb out: «d’où la nécessité…», «n’importe où», «là où
        // nécessaire», «partout où possible».
        // «où» stands between the two groups: a noun, an adjective, a
        // participle or a proper noun ends the first, the second opens
        // with a word of a group; a punctuation mark beside it is a word
        // cited («(qui, que, dont, où) ou un mot interrogatif»).
        const auto finDeGroupe = [](const Mot* m) {
            return EstNomOuAdjectif(m) || EstParticipePasse(m) || m->DonneCategorie() == kNomPropre;
        };
        const auto debutDeGroupe = [](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            return EstNomOuAdjectif(m) || EstParticipePasse(m) || c == kNomPropre || c == kDeterminant ||
                   EstPreposition(m) || (c >= 35 && c <= 37);
        };
        if (debutAvant >= 0 && motAvant != "d'" && motAvant != "d\xD5" && motAvant != "importe" &&
            motAvant != "l\x88" && motAvant != "partout" && UneLectureA(debuts, nbJetons, debutAvant, finDeGroupe) &&
            apres(debutDeGroupe) && SansVerbePourOuApres(debuts, nbJetons, fin)) {
            const int debutDernier = DebutMotAvant(debuts, nbJetons, nbJetons);
            // A question closes on a noun group the determiner opens
            // («Tu prends le train où le bus ?»): the interrogative that
            // leaves its verb out stands alone or before «ça».
            const std::string point =
                debutDernier > fin ? FormeEcrite(debuts, nbJetons, debutDernier, nbJetons) : std::string();
            if (point == "." ||
                (point == "?" && apres([](const Mot* m) { return m->DonneCategorie() == kDeterminant; })))
                return true;
        }
        // The same before the mark that bounds the stretch after «où»: a
        // comma, a bracket that closes, a semicolon (OuSansPropositionJusquABorne).
        if (debutAvant >= 0 && motAvant != "d'" && motAvant != "d\xD5" && motAvant != "jusqu'" &&
            motAvant != "jusqu\xD5" && motAvant != "importe" && motAvant != "l\x88" && motAvant != "partout" &&
            UneLectureA(debuts, nbJetons, debutAvant, finDeGroupe) && apres(debutDeGroupe) &&
            OuSansPropositionJusquABorne(debuts, nbJetons, debutAvant, fin))
            return true;
        // An adjective right after «où» may front the subject group of the
        // relative, which a determiner opens next («le dossier où seuls
        // les administrateurs écrivent»); the second of two groups «ou»
        // joins is a bare word.
        const auto nomSeul = [](const Mot* m) { return EstNomOuAdjectif(m); };
        const int finDeuxieme = finApres > fin ? FinMotApres(debuts, nbJetons, finApres) : -1;
        const bool sujetOuvert = finDeuxieme > finApres && UneLectureA(debuts, nbJetons, finApres, [](const Mot* m) {
                                     return m->DonneCategorie() == kDeterminant;
                                 });
        // The word before may also read as a verb («entre double où simple
        // apostrophes»: «double» is also a form of «doubler») where no
        // subject pronoun nor clitic stands before it, which would make it
        // the verb of a clause that «où» follows («il double où…» leaves
        // «où» to ask where).
        const int debutAvantAvant = debutAvant >= 0 ? DebutMotAvant(debuts, nbJetons, debutAvant) : -1;
        const bool nomOuVerbe =
            debutAvant >= 0 && UneLectureA(debuts, nbJetons, debutAvant, nomSeul) &&
            ToutesLecturesA(
                debuts, nbJetons, debutAvant,
                [](const Mot* m) { return EstNomOuAdjectif(m) || m->EstVerbe() || EstLectureDeConfusion(m); }) &&
            (debutAvantAvant < 0 || !UneLectureA(debuts, nbJetons, debutAvantAvant, EstPronomPersonnel));
        return debutAvant >= 0 && !sujetOuvert && seulementApres(nomSeul) &&
               (ToutesLecturesA(debuts, nbJetons, debutAvant, nomSeul) || nomOuVerbe);
    }
    // «ou» right after the words that only the relative or the
    // interrogative «où» follows: the preposition «de» or «jusque» elided
    // («d’ou vient ce bruit», «jusqu’ou aller»: an elided preposition opens
    // its group, never a conjunction), «au cas» and «n’importe», set phrases
    // of «où» («au cas ou il pleuvrait», «n’importe ou»). «par» and «là» may
    // stand before the conjunction in a coordination («par ou sans
    // avion», «ici ou là ou ailleurs»): «par ou» only before an infinitive
    // or a finite verb that it cannot coordinate with «par» («par ou
    // passer», «par ou commencer»), «là ou» only before a subject pronoun,
    // which opens the relative («là ou il était»), and not after «ici»,
    // «ou» or a comma, which coordinate «là».
    // «Ou» opening a question before its verb (QuestionOuverteParOu).
    if (texte == "ou" && (categorie == kPronomRelatifOu || categorie == kAdverbeInterrogatifOu) && debutAvant < 0 &&
        QuestionOuverteParOu(debuts, nbJetons, fin))
        return true;
    if (texte == "ou" && (categorie == kPronomRelatifOu || categorie == kAdverbeInterrogatifOu) && debutAvant >= 0) {
        // The relative of the noun group that opens the sentence, its
        // subject pronoun and verb after it, the main verb later
        // (RelativeDuGroupeSujet).
        if (categorie == kPronomRelatifOu && RelativeDuGroupeSujet(debuts, nbJetons, debut, fin)) return true;
        const int debutAvantAvant = DebutMotAvant(debuts, nbJetons, debutAvant);
        const std::string motAvantAvant =
            debutAvantAvant >= 0 ? FormeEcrite(debuts, nbJetons, debutAvantAvant, debutAvant) : std::string();
        // A letter after a hyphen is cited, not elided («par -d ou -t»).
        if ((motAvant == "d'" || motAvant == "d\xD5" || motAvant == "jusqu'" || motAvant == "jusqu\xD5") &&
            (motAvantAvant.empty() || motAvantAvant.back() != '-'))
            return true;
        if (motAvant == "cas" && motAvantAvant == "au") return true;
        if (categorie == kPronomRelatifOu && OuAvantVerbeEtSujetInverse(debuts, nbJetons, debutAvant, fin)) return true;
        // «dans la mesure ou»: the set phrase of «où».
        if (motAvant == "mesure" && motAvantAvant == "la" && debutAvantAvant > 0 &&
            FormeEcrite(debuts, nbJetons, DebutMotAvant(debuts, nbJetons, debutAvantAvant), debutAvantAvant) == "dans")
            return true;
        if ((motAvant == "importe" && (motAvantAvant == "n'" || motAvantAvant == "n\xD5")) || motAvant == "n'importe" ||
            motAvant == "n\xD5importe")
            return true;
        if (motAvant == "par" && seulementApres([](const Mot* m) { return EstInfinitif(m) || EstVerbeFini(m); }))
            return true;
        // «Par ou» opening a question before its verb, whose other readings
        // may be nouns («Par ou passe le train ?»: QuestionOuverteParOu).
        if (motAvant == "par" && debutAvant == 0 && QuestionOuverteParOu(debuts, nbJetons, fin)) return true;
        // «partout ou» as «là ou»: before a subject pronoun, not after «ici»,
        // «ou» or a comma («partout ou il va»).
        if ((motAvant == "l\x88" || motAvant == "partout") && motAvantAvant != "ici" && motAvantAvant != "ou" &&
            motAvantAvant != "," && apres([](const Mot* m) { return m->DonneCategorie() == kPronomSujet; }))
            return true;
        // A form of «savoir» and its subject inverted after a hyphen
        // («savez-vous», «sais-tu») before a clause that a subject pronoun or
        // a reflexive clitic and a finite verb open («Savez-vous ou se trouve
        // la gare ?»): the question asks where.
        if (SavoirInverseAvantOu(debuts, nbJetons, debutAvant, motAvant, fin)) return true;
        // A noun of time or place after its determiner, in a clause that a
        // preposition opens or that holds its finite verb before it, then a
        // noun group and a word read only as a finite verb («il faut
        // choisir le moment ou la machine redémarre», «dans le répertoire
        // ou les journaux sont gardés»): the conjunction would leave that
        // verb with no subject (OuApresNomDeLieu lays the reading).
        if (categorie == kPronomRelatifOu && debutAvantAvant > 0 && EstNomDeLieuOuDeTemps(motAvant) &&
            EstDeterminantEcrit(motAvantAvant) && EstDeterminantEcrit(motApres)) {
            const int debutPrecedent = DebutMotAvant(debuts, nbJetons, debutAvantAvant);
            const bool ouverte =
                motAvantAvant == "au" || motAvantAvant == "du" ||
                (debutPrecedent >= 0 && UneLectureA(debuts, nbJetons, debutPrecedent, EstPreposition)) ||
                VerbeDeProposition(debuts, nbJetons, debutAvantAvant);
            for (int d = finApres, pas = 0; ouverte && d < nbJetons && pas < 7; ++pas) {
                const int f = FinMotApres(debuts, nbJetons, d);
                if (f <= d) break;
                const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
                if (BornePropositionAvant(mot) || OuvreSubordonnee(mot)) break;
                if (ToutesLecturesA(debuts, nbJetons, d, EstVerbeFini)) return true;
                d = f;
            }
        }
        if (EstPronomSujetEcrit(motApres) && apres([](const Mot* m) { return m->DonneCategorie() == kPronomSujet; })) {
            // A noun of time or place after its determiner: «au moment ou
            // il part», «l’endroit ou tu es»; the conjunction joins a second
            // noun group there («le jour ou la nuit»), not a clause.
            static const char* const kLieuxTemps[] = {"moment",
                                                      "instant",
                                                      "jour",
                                                      "endroit",
                                                      "lieu",
                                                      "\x8epoque",
                                                      "ann\x8e"
                                                      "e",
                                                      "p\x8eriode",
                                                      "pays",
                                                      "ville",
                                                      "cas",
                                                      "heure",
                                                      "semaine",
                                                      "mois",
                                                      "situation"};
            // A noun of a room or a place a verb may take as its object
            // («tu vends la maison ou tu la loues ?» coordinates two
            // clauses): only in a group that opens the sentence, follows a
            // preposition or is the attribute of «c’est».
            static const char* const kLieux[] = {"pi\x8f"
                                                 "ce",
                                                 "salle", "maison", "r\x8egion", "quartier", "village"};
            static const char* const kDeterminants[] = {"le",  "l'",    "l\xD5", "au", "du",  "ce",
                                                        "cet", "cette", "la",    "un", "une", "chaque"};
            bool lieu = false;
            for (const char* n : kLieuxTemps) lieu = lieu || motAvant == n;
            bool determinant = false;
            for (const char* d : kDeterminants) determinant = determinant || motAvantAvant == d;
            if (lieu && determinant) return true;
            bool place = false;
            for (const char* n : kLieux) place = place || motAvant == n;
            if (place && determinant) {
                const int debutPrecedent = DebutMotAvant(debuts, nbJetons, debutAvantAvant);
                const std::string precedent =
                    debutPrecedent >= 0 ? FormeEcrite(debuts, nbJetons, debutPrecedent, debutAvantAvant) : std::string();
                if (debutPrecedent < 0 || precedent == "est" ||
                    UneLectureA(debuts, nbJetons, debutPrecedent, [](const Mot* m) {
                        return EstPreposition(m) && !m->EstVerbe() && !EstLectureDeConfusion(m);
                    }))
                    return true;
            }
            // A verb that asks or knows, after its own subject pronoun and
            // past the negation's second word: «je ne sais pas ou il habite»,
            // «je me demande ou elle est»; the same subject again after «ou»
            // coordinates two verbs («il sait ou il devine»), and an
            // imperative may take the conjunction («regarde ou je me fâche»).
            if (VerbeQuiInterrogeAvant(debuts, nbJetons, debut, motApres)) return true;
        }
    }
    // «ou» after the imperative of a verb that asks or tells and its
    // pronoun («dis-moi», «dites-nous», «montre-lui») before a subject
    // pronoun: the question it asks is where. Another imperative may
    // take the conjunction there («aide-moi ou tu le regretteras»).
    if (texte == "ou" && categorie == kPronomRelatifOu && debutAvant > 0 &&
        (motAvant == "-moi" || motAvant == "-nous" || motAvant == "-lui" || motAvant == "-leur" || motAvant == "moi" ||
         motAvant == "nous" || motAvant == "lui" || motAvant == "leur") &&
        apres([](const Mot* m) { return m->DonneCategorie() == kPronomSujet; })) {
        int debutVerbe = DebutMotAvant(debuts, nbJetons, debutAvant);
        std::string verbe = debutVerbe >= 0 ? FormeEcrite(debuts, nbJetons, debutVerbe, debutAvant) : "";
        const bool trait = !verbe.empty() && (verbe.back() == '-' || motAvant[0] == '-');
        if (verbe == "-") {
            const int avantTrait = DebutMotAvant(debuts, nbJetons, debutVerbe);
            verbe = avantTrait >= 0 ? FormeEcrite(debuts, nbJetons, avantTrait, debutVerbe) : "";
        }
        if (!verbe.empty() && verbe.back() == '-') verbe.pop_back();
        static const char* const kVerbes[] = {"dis",      "dites",     "demande",  "demandez", "montre",  "montrez",
                                              "explique", "expliquez", "indique",  "indiquez", "raconte", "racontez",
                                              "sais",     "sachez",    "rappelle", "rappelez"};
        bool question = false;
        for (const char* v : kVerbes) question = question || verbe == v;
        return trait && question;
    }
    // «est» before a word that is only a verb in a finite mood or the
    // infinitive, never a participle: «être» takes an attribute or a
    // participle, the conjunction a second verb («il consomme peu et
    // fonctionne vite», «parcourez les dossiers et jetez un œil», «fermez et
    // redémarrer»). Not opening the sentence, nor after a subject pronoun,
    // «c’», «ce», «cela», «ça», «ceci» or «qui», where «est» opens the
    // clause and an infinitive may be its attribute («le mieux, c’est
    // attendre»).
    // The noun of the cardinal point («à l’est se trouve», «au nord-est
    // vit») is no verb the conjunction would stand for (EstVerbeEst).
    if (texte == "est" && categorie == kConjonctionEt && debutAvant >= 0 &&
        !SujetPronomAvant(debuts, nbJetons, debut) && !QuiAvant(debuts, nbJetons, debut) &&
        EstVerbeEst(debuts, nbJetons, debut)) {
        static const char* const kOuvrants[] = {"c'",
                                                "c\xD5",
                                                "ce",
                                                "cela",
                                                "\x8d"
                                                "a",
                                                "ceci"};
        for (const char* o : kOuvrants)
            if (motAvant == o) return false;
        // Between two nouns of a title (EntreNomsDeTitre), or two groups
        // that «entre» takes (ApresGroupeDEntre).
        if (EntreNomsDeTitre(debuts, nbJetons, debut, fin)) return true;
        if (EstDeterminantEcrit(motApres) && ApresGroupeDEntre(debuts, nbJetons, debut)) return true;
        // Before the verb «est»: «être» does not follow itself, the first
        // word stands for the conjunction («ces systèmes sont modernes est
        // est assez utile»); the second is the verb when no determiner nor
        // preposition makes it the cardinal point (EstVerbeEst).
        if (motApres == "est" && EstVerbeEst(debuts, nbJetons, fin)) return true;
        // Before a noun group that has its own finite verb: a determiner
        // right after «est», then within six words, before any mark or
        // clause word and past capitalised words (a label, a title), a word
        // read only as a finite verb (no participle nor infinitive). «être»
        // would take the group as its attribute, which has no verb; the
        // conjunction joins it as a second subject or opens a second clause
        // («le texte est l’image sont alignés», «…, est les noyaux
        // modernes ont développé cette idée»). The word right after the
        // determiner is not that verb: a determiner opens no clause with
        // its verb, so that word is itself mistyped («est un peut long»).
        if (EstDeterminantEcrit(motApres)) {
            for (int d = finApres, pas = 0; d > fin && d < nbJetons && pas < 6; ++pas) {
                const int f = FinMotApres(debuts, nbJetons, d);
                if (f <= d) break;
                const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
                if (BornePropositionAvant(mot) || OuvreSubordonnee(mot) || mot == "est") break;
                bool majuscule = false;
                PourLecturesEcrites(debuts, nbJetons, d, f, [&](const Mot* m) {
                    const char* t = m->DonneFormeTexte(nullptr, 0);
                    majuscule = majuscule || (t != nullptr && t[0] >= 'A' && t[0] <= 'Z');
                });
                if (!majuscule && d != finApres && ToutesLecturesA(debuts, nbJetons, d, [](const Mot* m) {
                        return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m);
                    }))
                    return true;
                d = f;
            }
        }
        // Before the words of a noun group and a word read only as a finite
        // verb of the third person plural, within seven words: the
        // conjunction joins two subjects of that verb («les guides de
        // démarrage est de dépannage sont utiles», «les claviers français
        // est anglais diffèrent»); «être» would leave it with no subject.
        // The words between are nouns, adjectives, participles, proper
        // nouns, determiners or «de», none read as a finite verb.
        for (int d = fin, pas = 0; d < nbJetons && pas < 7; ++pas) {
            const int f = FinMotApres(debuts, nbJetons, d);
            if (f <= d) break;
            if (pas > 0 && ToutesLecturesA(debuts, nbJetons, d, [](const Mot* m) {
                    return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m) &&
                           (m->DonneNombre() & kNombreSingulier) == 0 && (m->DonneNombre() & kNombrePluriel) != 0 &&
                           (m->DonnePersonnes() & 4) != 0;
                }))
                return true;
            const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
            if (mot != "de" && mot != "d'" && mot != "d\xD5" && !ToutesLecturesA(debuts, nbJetons, d, [](const Mot* m) {
                    const uint16_t c = m->DonneCategorie();
                    return !EstVerbeFini(m) && (EstNomOuAdjectif(m) || EstParticipePasse(m) || c == kNomPropre ||
                                                c == kDeterminant || EstLectureDeConfusion(m));
                }))
                break;
            d = f;
        }
        // Before the preposition that opened one of the five words before
        // it, in a clause that already holds its finite verb before them:
        // the conjunction joins two complements of that verb («cliquez sur
        // le bouton est sur l’icône», «des outils permettant de lire est
        // d’écrire»); «être» would have no subject left.
        if (PrepositionRepetee(debuts, nbJetons, debut, motApres, true)) {
            std::string ouverture;
            if (VerbeDeProposition(debuts, nbJetons, debut, &ouverture, true, true) &&
                (ouverture.empty() || ouverture == ","))
                return true;
        }
        // Before a word that is only a plural noun, with no determiner:
        // «être» takes a bare noun as attribute in the singular only («il
        // est médecin», «est fonction de»), the conjunction joins a second
        // plural noun («des messages est documents»).
        if (seulementApres([](const Mot* m) {
                return m->DonneCategorie() == kNom && (m->DonneNombre() & kNombreSingulier) == 0 &&
                       (m->DonneNombre() & kNombrePluriel) != 0;
            }))
            return true;
        if (EntreDeuxGroupesPluriels(debuts, nbJetons, debutAvant, fin, motApres)) return true;
        // Between the last two items of a list that the clause's verb
        // takes, the three noun groups opened by one determiner as
        // written, a comma between the first two (EntreItemsDeListe:
        // «choisissez le point, le tiret est le trait d’union»): «être»
        // would make the third group the attribute of the second, a
        // subject the comma leaves after a clause that has its verb.
        if (EntreItemsDeListe(debuts, nbJetons, debut, fin)) return true;
        // After a clause that already holds its finite verb «est» has no
        // subject left: the conjunction joins a second group or clause
        // («il existe des traductions de messages est des documents», «vous
        // devriez lire le manuel est les exemples»). A clause cited as the
        // subject stands after
        // a colon, a bracket or a conjunction («… : tu viendras est le
        // futur», «(il aime et pense à ses parents est fautif»): the clause
        // must open the sentence or follow a comma.
        // The word after is a plural determiner or a subject pronoun that
        // opens a clause: the conjunction takes them, «être» (singular
        // here) an attribute that they rarely open («… le manuel est les
        // exemples», «… est je ne vous l’encourage pas»); a bare noun
        // («est fonction de»), a singular determiner, an adjective, a
        // participle or an adverb is the attribute «être» would take after
        // a subject the walk did not see.
        static const char* const kOuvrantsGroupe[] = {"les", "des",       "ces",      "mes", "tes", "ses",   "nos",
                                                      "vos", "plusieurs", "quelques", "je",  "j'",  "j\xD5", "tu"};
        bool groupe = false;
        for (const char* g : kOuvrantsGroupe) groupe = groupe || motApres == g;
        // «aux», «d’autres», «de nombreux» open a plural group as the
        // plural determiners do («des logiciels Debian est d’autres
        // travaux»).
        const int finSuivant = finApres > fin ? FinMotApres(debuts, nbJetons, finApres) : -1;
        const std::string suivant =
            finSuivant > finApres ? FormeEcrite(debuts, nbJetons, finApres, finSuivant) : std::string();
        groupe = groupe || motApres == "aux" || ((motApres == "d'" || motApres == "d\xD5") && suivant == "autres") ||
                 (motApres == "de" && (suivant == "nombreux" || suivant == "nombreuses"));
        // A subject pronoun and its finite verb open a second clause
        // (PropositionApresEst: «il chante est il danse»); a second
        // partitive group opened as the last one before «est» is
        // (GroupesPartitifsAutourDeEst: «il mange du pain est du fromage»).
        groupe = groupe || PropositionApresEst(debuts, nbJetons, fin) ||
                 GroupesPartitifsAutourDeEst(debuts, nbJetons, debutAvant, motApres);
        // A singular article opens the attribute «être» takes as often as a
        // second group: after a noun that is no adjective nor participle
        // (a noun also read as a verb after an article that is no clitic:
        // NomApresArticleDeComplement; an adjective after a noun that the
        // article after «est» repeats: NomRepeteApresEst),
        // at the end of the object of the clause's verb, the verb has
        // its subject («vous devez lire le manuel est la page d’aide»; not
        // «le résultat obtenu est le bon», whose clause holds no verb).
        static const char* const kArticlesSinguliers[] = {"le", "la", "l'", "l\xD5", "un", "une"};
        bool article = false;
        for (const char* a : kArticlesSinguliers) article = article || motApres == a;
        article = article && (ToutesLecturesA(debuts, nbJetons, debutAvant,
                                              [](const Mot* m) {
                                                  return m->DonneCategorie() == kNom || EstLectureDeConfusion(m);
                                              }) ||
                              NomApresArticleDeComplement(debuts, nbJetons, debutAvant) ||
                              NomRepeteApresEst(debuts, nbJetons, debutAvant, finApres));
        // The clause's «être» counts as its verb too («… est une opération
        // facultative est je ne vous l’encourage pas»).
        std::string ouverture;
        if ((groupe || article) && VerbeDeProposition(debuts, nbJetons, debut, &ouverture, !article, true) &&
            (ouverture.empty() || ouverture == ","))
            return true;
        // The clause's verb may also read as a noun right after the subject
        // group that opens the sentence (VerbeApresSujetEnTete).
        if (groupe && VerbeApresSujetEnTete(debuts, nbJetons, debut)) return true;
        // Between two attributes of a clause that already holds its verb:
        // «être» has no subject left there, the conjunction joins the second
        // attribute to the first («Le chat est noir est blanc.»,
        // «l’installation est rapide est simple», «les cellules sont copiées
        // est collées»). Each word beside reads as
        // an adjective or a participle (perhaps also a noun: «noir»), none
        // as a verb in a finite mood; a relative before («ce qui est noir
        // est beau») leaves the clause unjudged.
        ouverture.clear();
        const auto attribut = [](const Mot* m) {
            return m->DonneCategorie() == kAdjectif || EstParticipePasse(m) || m->DonneCategorie() == kNom ||
                   EstLectureDeConfusion(m);
        };
        const auto adjectif = [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipePasse(m); };
        if (ToutesLecturesA(debuts, nbJetons, debutAvant, attribut) && seulementApres(attribut) &&
            UneLectureA(debuts, nbJetons, debutAvant, adjectif) && apres(adjectif) &&
            VerbeDeProposition(debuts, nbJetons, debut, &ouverture, true) && (ouverture.empty() || ouverture == ","))
            return true;
        // A word read as a finite verb of the third person (no participle,
        // no infinitive; perhaps also an adjective or a noun) and a
        // determiner after a clause that already holds its verb: «être»
        // takes an adjective there but no object after it, the conjunction
        // joins a second verb and its object («cette commande enregistre le
        // document est ferme la fenêtre»; not «il est fermé la nuit»).
        if (finApres > fin && VerbeDeProposition(debuts, nbJetons, debut, nullptr, true) &&
            apres([](const Mot* m) {
                return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m) && (m->DonnePersonnes() & 4) != 0;
            }) &&
            !apres([](const Mot* m) { return EstParticipePasse(m) || EstInfinitif(m); })) {
            const int finDeterminant = FinMotApres(debuts, nbJetons, finApres);
            const std::string determinant =
                finDeterminant > finApres ? FormeEcrite(debuts, nbJetons, finApres, finDeterminant) : std::string();
            if (determinant == "le" || determinant == "la" || determinant == "les" || determinant == "l'" ||
                determinant == "l\xD5" || determinant == "un" || determinant == "une" || determinant == "des")
                return true;
        }
        // An infinitive that opens the sentence before «est» may be its
        // subject, and an infinitive its attribute («partir est mourir un
        // peu»).
        if (DebutMotAvant(debuts, nbJetons, debutAvant) < 0 && UneLectureA(debuts, nbJetons, debutAvant, EstInfinitif))
            return false;
        // A reflexive clitic and a word that is only a finite verb: «être»
        // takes neither («… sont plus robustes est s’accommodent mieux»).
        if (motApres == "se" || motApres == "s'" || motApres == "s\xD5" || motApres == "me" || motApres == "m'" ||
            motApres == "m\xD5" || motApres == "te" || motApres == "t'" || motApres == "t\xD5") {
            return finApres > fin && ToutesLecturesA(debuts, nbJetons, finApres, [](const Mot* m) {
                       return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m);
                   });
        }
        // «donc» and a word read only as a finite verb, no participle nor
        // infinitive: «être» takes «donc» before its attribute («le fichier
        // est donc copié»), the conjunction «et donc» a second verb
        // («ouvrez le fichier est donc modifiez la ligne»).
        if (motApres == "donc" && finApres > fin)
            return ToutesLecturesA(debuts, nbJetons, finApres, [](const Mot* m) {
                return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m);
            });
        return seulementApres(
            [](const Mot* m) { return (EstVerbeFini(m) || EstInfinitif(m)) && !EstParticipePasse(m); });
    }
    // «ont» before a word that is only a finite verb, or before «ne»: the
    // auxiliary takes a participle, the subject «on» its verb («ont ne
    // peut», «ont sait»).
    if (texte == "ont" && categorie == kPronomSujet && (apres(EstNe) || seulementApres(EstVerbeFini))) return true;
    return false;
}

// --- The possessive «sa» for «ça», «près» and «prêt», «voir» for «voire» --
// (and «ça» for «sa», «la» for «là» and back, «mes» for «mais», «leur» for
// «leurs»)
// The words beside a reading the homophone rows laid over «ça», «sa»,
// «près», «prêt», «voire», «là», «la», «mais» or «leurs» that vouch for it
// (AppuiLocalHomophone asks them first; false: the other helpers of
// AppuiLocalHomophone judge the reading).
namespace {

// ---- «ou» / «où», «mais» / «mes»: the clause «où» would open, the group
// «mes» would open ----

// Whether the word from `debut`, not the sentence's first, is written with
// a capital: a name («Chrome», «Word»), whatever verb its form also reads
// as in lower case.
bool NomEcritAvecMajuscule(Liste* const* debuts, int nbJetons, int debut)
{
    if (debut <= 0) return false;
    bool majuscule = false;
    PourLecturesEcrites(debuts, nbJetons, debut, -1, [&](const Mot* m) {
        const char* f = m->DonneFormeTexte(nullptr, 0);
        majuscule = majuscule || (f != nullptr && f[0] >= 'A' && f[0] <= 'Z');
    });
    return majuscule;
}

// Whether the word from `debut` (in the stretch after «où» that starts at
// `fin`) follows «le», «la», «les» or «l’» right after a word read as an
// infinitive or only as a preposition («afin d’isoler le programme», «pour
// la forme»): the article's noun, whatever verb its form also reads as (a
// clitic before its verb follows the verb's subject: «où le chat la
// porte» is left as it is).
bool NomApresComplementInfinitif(Liste* const* debuts, int nbJetons, int fin, int debut)
{
    const int debutArticle = DebutMotAvant(debuts, nbJetons, debut);
    if (debutArticle <= fin) return false;
    const std::string article = FormeEcrite(debuts, nbJetons, debutArticle, debut);
    if (article != "le" && article != "la" && article != "les" && article != "l'" && article != "l\xD5") return false;
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debutArticle);
    if (debutAvant < fin ||
        !UneLectureA(debuts, nbJetons, debut, [](const Mot* m) { return m->DonneCategorie() == kNom; }))
        return false;
    return UneLectureA(debuts, nbJetons, debutAvant, EstInfinitif) ||
           (UneLectureA(debuts, nbJetons, debutAvant, EstPreposition) &&
            ToutesLecturesA(debuts, nbJetons, debutAvant, [](const Mot* m) {
                return (EstPreposition(m) && !m->EstVerbe()) || EstLectureDeConfusion(m);
            }));
}

// Whether «où» (ending at `fin`, the word before it at `debutAvant`)
// stands after a group and before a stretch with no verb that the relative
// or the interrogative could open a clause with, up to the mark that bounds
// it: «envisagez chroot où des techniques semblables (voir plus loin) afin
// d’isoler les programmes», «avec un CD-ROM où une clé USB depuis ce
// compte, il faut…», «comme GNOME où KDE, c’est…». The relative and the
// interrogative open a clause that holds its verb, finite or an
// infinitive («où aller»); the conjunction joins two groups. The stretch:
// - ends at a full stop, a semicolon, a colon, a bracket or guillemet that
//   closes one opened before «où», or a comma; a pair of brackets or of
//   guillemets opened in it is passed over (an aside, a word cited: «où le
//   mot « patch » est employé» reads on to «est»); a dash or a straight
//   quote ends nothing (an aside of unknown length: refused);
// - holds one word at least, and none that may be a finite verb there
//   (VerbeFiniPossible), nor an infinitive among its first three words
//   («où en trouver») or after a word that reads neither as a preposition
//   nor as an infinitive («pour copier», «faire tourner» are a
//   complement's);
// - before a question mark opens with a determiner (the interrogative
//   that leaves its verb out stands alone or before «ça»: «tu le mets où
//   exactement ?»);
// - before a comma is followed by a subject pronoun or a word read only
//   as a finite verb, the main clause going on («…, il faut», «…, est
//   considéré»): a relative's subject may run on past a comma to its verb
//   («où les fichiers, les dossiers et les liens sont copiés», «où le
//   fichier, une fois copié, est effacé»), and an incise that a relative
//   or a subordinate word opens («où mon frère, qui est malade, habite»)
//   is refused whatever follows.
// The word before «où» is no finite verb that may be one there («il
// montre où le chat, …» asks where), but after an article
// (NomApresArticleDeComplement). A bare adjective or participle opening
// the stretch asks for one before «où» too («binaires où textuelles»):
// after a noun it is the elliptic relative's («dans les cas où indiqué»).
bool OuSansPropositionJusquABorne(Liste* const* debuts, int nbJetons, int debutAvant, int fin)
{
    if (debutAvant < 0 || fin >= nbJetons) return false;
    if (VerbeFiniPossible(debuts, nbJetons, debutAvant) && !NomApresArticleDeComplement(debuts, nbJetons, debutAvant))
        return false;
    int mots = 0;
    std::string borne;
    int finBorne = -1;
    for (int i = fin; i < nbJetons;) {
        const int f = FinMotApres(debuts, nbJetons, i);
        if (f <= i) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, i, f);
        bool ferme = false;
        const std::string fermant = FermantDe(mot, &ferme);
        if (!fermant.empty()) {
            // An aside or a citation: passed over to the mark that closes it.
            int profondeur = 0;
            int j = i;
            for (; j < nbJetons;) {
                const int g = FinMotApres(debuts, nbJetons, j);
                if (g <= j) return false;
                bool fermeAussi = false;
                const std::string m = FormeEcrite(debuts, nbJetons, j, g);
                if (!FermantDe(m, &fermeAussi).empty()) ++profondeur;
                if (fermeAussi && --profondeur == 0) {
                    j = g;
                    break;
                }
                j = g;
            }
            if (profondeur != 0) return false;
            i = j;
            continue;
        }
        if (ferme || mot == "." || mot == "!" || mot == "?" || mot == ";" || mot == ":" || mot == ",") {
            borne = mot;
            finBorne = f;
            break;
        }
        if (mot == "-" || mot == "\xD0" || mot == "\xD1" || mot == "\"") return false;
        if (VerbeFiniPossible(debuts, nbJetons, i) && !NomEcritAvecMajuscule(debuts, nbJetons, i) &&
            !NomApresComplementInfinitif(debuts, nbJetons, fin, i))
            return false;
        if (UneLectureA(debuts, nbJetons, i, EstInfinitif)) {
            const int debutPrecedent = DebutMotAvant(debuts, nbJetons, i);
            if (mots < 3 || debutPrecedent < fin || !UneLectureA(debuts, nbJetons, debutPrecedent, [](const Mot* m) {
                    return EstPreposition(m) || EstInfinitif(m);
                }))
                return false;
        }
        ++mots;
        i = f;
    }
    if (mots == 0) return false;
    // A bare adjective or participle after «où» (no reading as a noun,
    // determiner, preposition or proper noun).
    const bool attribut = ToutesLecturesA(debuts, nbJetons, fin, [](const Mot* m) {
        return m->DonneCategorie() == kAdjectif || EstParticipePasse(m) || EstLectureDeConfusion(m);
    });
    if (attribut && !UneLectureA(debuts, nbJetons, debutAvant,
                                 [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipePasse(m); }))
        return false;
    if (borne == "?")
        return UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return m->DonneCategorie() == kDeterminant; });
    if (borne != ",") return true;
    const int finSuite = finBorne < nbJetons ? FinMotApres(debuts, nbJetons, finBorne) : -1;
    if (finSuite <= finBorne) return false;
    const std::string suite = FormeEcrite(debuts, nbJetons, finBorne, finSuite);
    if (OuvreSubordonnee(suite)) return false;
    static const char* const kSujets[] = {"il",
                                          "elle",
                                          "on",
                                          "ils",
                                          "elles",
                                          "je",
                                          "j'",
                                          "j\xD5",
                                          "tu",
                                          "nous",
                                          "vous",
                                          "c'",
                                          "c\xD5",
                                          "ce",
                                          "cela",
                                          "\x8d"
                                          "a",
                                          "ceci"};
    for (const char* s : kSujets)
        if (suite == s) return true;
    // «est», «sont», «peut»… whatever their other readings (the noun of
    // the cardinal point).
    static const char* const kVerbes[] = {"est",    "sont",     "\x8etait", "\x8etaient", "sera", "seront",
                                          "serait", "seraient", "peut",     "peuvent",    "doit", "doivent"};
    for (const char* v : kVerbes)
        if (suite == v) return true;
    const auto fini = [](const Mot* m) { return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m); };
    return UneLectureA(debuts, nbJetons, finBorne, fini) &&
           ToutesLecturesA(debuts, nbJetons, finBorne,
                           [&](const Mot* m) { return fini(m) || EstLectureDeConfusion(m); });
}

// Whether the word before «ou» (`motAvant` from `debutAvant`) is the
// subject pronoun inverted after a finite form of «savoir» and a hyphen
// («savez-vous», «sais -tu»: however the hyphen is cut), and the word
// after «ou» (from `fin`) a subject pronoun or «se», before a word read as
// a finite verb past the clitics (VerbeFiniApresClitiques): the verb asks
// where. «Sais-tu ou tu vas ?» too; «Savez-vous ou pas ?» has no clause.
bool SavoirInverseAvantOu(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant, int fin)
{
    if (debutAvant <= 0 || fin >= nbJetons) return false;
    std::string pronom = motAvant;
    const bool trait = !pronom.empty() && pronom[0] == '-';
    if (trait) pronom.erase(0, 1);
    if (pronom != "tu" && pronom != "vous" && pronom != "il" && pronom != "elle" && pronom != "ils" &&
        pronom != "elles" && pronom != "on")
        return false;
    const int debutVerbe = DebutMotAvant(debuts, nbJetons, debutAvant);
    std::string verbe = debutVerbe >= 0 ? FormeEcrite(debuts, nbJetons, debutVerbe, debutAvant) : std::string();
    bool lie = trait || (!verbe.empty() && verbe.back() == '-');
    if (verbe == "-") {
        const int avantTrait = DebutMotAvant(debuts, nbJetons, debutVerbe);
        verbe = avantTrait >= 0 ? FormeEcrite(debuts, nbJetons, avantTrait, debutVerbe) : std::string();
        lie = true;
    }
    if (!lie) return false;
    if (!verbe.empty() && verbe.back() == '-') verbe.pop_back();
    static const char* const kSavoir[] = {"sais", "sait", "savez", "savent", "savons", "savais", "savait"};
    bool savoir = false;
    for (const char* s : kSavoir) savoir = savoir || verbe == s;
    if (!savoir) return false;
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    const std::string apres = finApres > fin ? FormeEcrite(debuts, nbJetons, fin, finApres) : std::string();
    if (EstPronomSujetEcrit(apres)) return finApres < nbJetons && VerbeFiniApresClitiques(debuts, nbJetons, finApres);
    return (apres == "se" || apres == "s'" || apres == "s\xD5") && VerbeFiniApresClitiques(debuts, nbJetons, fin);
}

// Whether «où» (ending at `fin`) stands between a noun (`motAvant` from
// `debutAvant`, no finite verb that may be one there) and a determiner,
// and no word after it to the full stop that closes the sentence may be
// the verb of a clause it would open (SansVerbePourOuApres,
// OuSansPropositionJusquABorne): «Saisissez un nombre où une formule dans
// la cellule.». A complete analysis that reads «où» as the relative there
// leaves the relative without its verb. Not in the set phrases that go
// without one («d’où la nécessité», «là où nécessaire»:
// LocutionRelativeSansVerbe).
bool OuEntreGroupesJusquAuPoint(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant,
                                int fin)
{
    if (debutAvant <= 0 || fin >= nbJetons || FormeEcrite(debuts, nbJetons, nbJetons - 1, nbJetons) != ".") return false;
    if (motAvant == "d'" || motAvant == "d\xD5" || motAvant == "jusqu'" || motAvant == "jusqu\xD5" ||
        motAvant == "importe" || motAvant == "l\x88" || motAvant == "partout" ||
        LocutionRelativeSansVerbe(debuts, nbJetons, fin))
        return false;
    return UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->DonneCategorie() == kNom; }) &&
           UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return m->DonneCategorie() == kDeterminant; }) &&
           SansVerbePourOuApres(debuts, nbJetons, fin) && OuSansPropositionJusquABorne(debuts, nbJetons, debutAvant, fin);
}

// Whether the word from `fin` (after «mes») reads only as a finite verb
// (no participle nor infinitive: «mes auront cependant»), or, past at
// most two adverbs of degree, only as a singular adjective («elle est
// précise mes très difficile»), a confusion's reading aside: the
// possessive opens a plural noun group, its noun next or an adjective
// that agrees with it before («mes très chers amis»); the conjunction
// takes a clause's verb or a second attribute.
bool MesSansGroupeNominal(Liste* const* debuts, int nbJetons, int fin)
{
    if (fin >= nbJetons) return false;
    const auto fini = [](const Mot* m) { return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m); };
    if (UneLectureA(debuts, nbJetons, fin, fini) &&
        ToutesLecturesA(debuts, nbJetons, fin, [&](const Mot* m) { return fini(m) || EstLectureDeConfusion(m); }))
        return true;
    static const char* const kDegres[] = {"tr\x8fs", "plus", "moins", "assez",   "trop",
                                          "si",      "bien", "aussi", "vraiment"};
    const int debut = ApresMotsDeListe(debuts, nbJetons, fin, kDegres, 2);
    if (debut < 0 || debut >= nbJetons) return false;
    const auto singulier = [](const Mot* m) {
        return m->DonneCategorie() == kAdjectif && (m->DonneNombre() & kNombrePluriel) == 0 &&
               (m->DonneNombre() & kNombreSingulier) != 0;
    };
    return UneLectureA(debuts, nbJetons, debut, singulier) &&
           ToutesLecturesA(debuts, nbJetons, debut,
                           [&](const Mot* m) { return singulier(m) || EstLectureDeConfusion(m); });
}
// ---- «où» written for «ou»: the word after it that no clause of the
// relative or the interrogative opens with ----

// Whether the word from `fin` (after «où») reads as a present participle
// and as no finite verb, infinitive, determiner, pronoun nor preposition,
// the word before «où» (from `debutAvant`) as a noun, an adjective or a
// participle: «les cellules vides où contenant du texte». The relative and
// the interrogative open a clause with its subject, its verb or an
// infinitive («où aller»), never with a bare present participle; the
// conjunction joins a second qualifier to the group («vides ou contenant
// du texte»). A noun reading beside the participle's is kept («contenant»,
// «courant»): no determiner opens it there.
bool OuAvantParticipePresent(Liste* const* debuts, int nbJetons, int debutAvant, int fin)
{
    if (debutAvant < 0 || fin >= nbJetons) return false;
    const auto participePresent = [](const Mot* m) {
        return m->EstVerbe() && (m->DonneModes() & kModeParticipePresent) != 0;
    };
    if (!UneLectureA(debuts, nbJetons, fin, participePresent)) return false;
    if (!ToutesLecturesA(debuts, nbJetons, fin, [&](const Mot* m) {
            return participePresent(m) || EstNomOuAdjectif(m) || EstLectureDeConfusion(m);
        }))
        return false;
    return UneLectureA(debuts, nbJetons, debutAvant,
                       [](const Mot* m) { return EstNomOuAdjectif(m) || EstParticipePasse(m); });
}

// Whether «où» (over [debut, fin)) stands before «de» that also opens one of
// the words before it in the same clause (PrepositionRepetee), «de» followed
// by a possessive or demonstrative determiner or by a word read only as a
// noun: «les noms des membres de votre famille où de vos animaux», «le
// nombre de pages, de lignes où de mots». The conjunction joins two
// complements of one noun; a clause that the relative opens with «de»
// opens with the partitive article («où de la neige tombe», «où de
// nombreux fichiers…»: an article or an adjective after «de»), never with
// «de» before a possessive or a bare noun.
bool OuAvantDeRepete(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    const int finDe = FinMotApres(debuts, nbJetons, fin);
    if (finDe <= fin || finDe >= nbJetons) return false;
    const std::string de = FormeEcrite(debuts, nbJetons, fin, finDe);
    if (de != "de" && de != "d'" && de != "d\xD5") return false;
    if (!PrepositionRepetee(debuts, nbJetons, debut, de, true)) return false;
    const int finSuite = FinMotApres(debuts, nbJetons, finDe);
    if (finSuite <= finDe) return false;
    const std::string suite = FormeEcrite(debuts, nbJetons, finDe, finSuite);
    static const char* const kDeterminants[] = {"mon", "ton",  "son", "notre", "votre", "leur", "ma",  "ta",
                                                "sa",  "mes",  "tes", "ses",   "nos",   "vos",  "leurs", "ce",
                                                "cet", "cette", "ces"};
    for (const char* d : kDeterminants)
        if (suite == d) return true;
    return UneLectureA(debuts, nbJetons, finDe, [](const Mot* m) { return m->DonneCategorie() == kNom; }) &&
           ToutesLecturesA(debuts, nbJetons, finDe, [](const Mot* m) {
               return m->DonneCategorie() == kNom || EstLectureDeConfusion(m);
           });
}

// Whether «où» (ending at `fin`) stands before «s’» and «il» or «ils»: the
// elided «si» that opens a condition («si le paquet n’est plus maintenu où
// s’il contient des bogues»). The reflexive «se» never stands before a
// subject pronoun, and neither the relative nor the interrogative opens
// on a condition without a comma before it; the conjunction joins two.
bool OuAvantSiElide(Liste* const* debuts, int nbJetons, int fin)
{
    const int finS = FinMotApres(debuts, nbJetons, fin);
    if (finS <= fin || finS >= nbJetons) return false;
    const std::string s = FormeEcrite(debuts, nbJetons, fin, finS);
    if (s != "s'" && s != "s\xD5") return false;
    const int finIl = FinMotApres(debuts, nbJetons, finS);
    if (finIl <= finS) return false;
    const std::string il = FormeEcrite(debuts, nbJetons, finS, finIl);
    return il == "il" || il == "ils";
}

// Whether «où» (over [debut, fin)) follows the noun group that opens a
// subordinate clause after «si», «lorsque», «quand», «puisque» or «que»
// (a determiner, then at most six words read as nouns, adjectives,
// participles, proper nouns or «de»), a determiner after it, and the
// stretch after it up to the mark that closes the clause holds one word
// that may be a finite verb there (VerbeFiniPossible) and no word that
// opens another clause: «si une image où un objet est sélectionné.».
// The relative would take that verb and leave the subordinate clause
// without its own; the conjunction gives both groups the one verb. The
// mark is a full stop, a question or exclamation mark, a semicolon, a
// colon, or a comma before a subject pronoun (the main clause), never a
// comma before anything else (an aside may run on to the verb: «si le
// dossier où, par exemple, le fichier se trouve est plein»).
bool OuDansSujetDeSubordonnee(Liste* const* debuts, int nbJetons, int debut, int fin)
{
    if (fin >= nbJetons) return false;
    // The group before «où», back to its determiner.
    int d = debut;
    int mots = 0;
    bool determinant = false;
    bool nom = false;
    while (mots < 7) {
        const int avant = DebutMotAvant(debuts, nbJetons, d);
        if (avant < 0) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, avant, d);
        bool det = false;
        bool groupe = false;
        bool estNom = false;
        PourLecturesEcrites(debuts, nbJetons, avant, d, [&](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            det = det || c == kDeterminant;
            estNom = estNom || c == kNom || c == kNomPropre;
            groupe = groupe || EstNomOuAdjectif(m) || EstParticipePasse(m) || c == kNomPropre;
        });
        if (mots == 0) nom = estNom;
        d = avant;
        ++mots;
        // A determiner's written form is the determiner whatever its other
        // readings («une», «la» are also nouns).
        if (mots > 1 && (EstDeterminantEcrit(mot) || (det && !groupe))) {
            determinant = true;
            break;
        }
        if (!groupe && mot != "de" && mot != "d'" && mot != "d\xD5") return false;
    }
    if (!determinant || !nom || mots < 2) return false;
    const int avant = DebutMotAvant(debuts, nbJetons, d);
    if (avant < 0) return false;
    static const char* const kSubordonnants[] = {"si",       "lorsque",    "lorsqu'", "lorsqu\xD5", "quand",
                                                 "puisque", "puisqu'",   "puisqu\xD5", "que",       "qu'",
                                                 "qu\xD5"};
    const std::string subordonnant = FormeEcrite(debuts, nbJetons, avant, d);
    bool ouvre = false;
    for (const char* s : kSubordonnants) ouvre = ouvre || subordonnant == s;
    if (!ouvre) return false;
    // «que» after a noun is the relative, whose clause the group opens too.
    if (!UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return m->DonneCategorie() == kDeterminant; }))
        return false;
    int verbes = 0;
    for (int i = fin; i < nbJetons;) {
        const int f = FinMotApres(debuts, nbJetons, i);
        if (f <= i) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, i, f);
        if (mot == "." || mot == "?" || mot == "!" || mot == ";" || mot == ":") return verbes == 1;
        if (mot == ",") {
            const int g = f < nbJetons ? FinMotApres(debuts, nbJetons, f) : -1;
            return verbes == 1 && g > f && EstPronomSujetEcrit(FormeEcrite(debuts, nbJetons, f, g));
        }
        if (BornePropositionAvant(mot) || OuvreSubordonnee(mot)) return false;
        if (VerbeFiniPossible(debuts, nbJetons, i) && ++verbes > 1) return false;
        i = f;
    }
    return false;
}

// Whether «où» (ending at `fin`) stands between two words each read only
// as a finite verb (a noun, an adjective, the second's participle or a
// confusion's reading beside it aside) of
// one person and number, the first (from `debutAvant`) opening the sentence
// or right after a comma, a semicolon, a colon, a bracket, «et» or «puis», no subject
// before it, and no inverted subject after the second: «Affiche où masque
// la barre d’outils.», «Active où désactive le mode plein écran.». The
// relative takes a noun before it; the interrogative asks where after a
// verb that asks, knows, tells or looks for («Indique où commence la
// zone», «Regarde où mène ce chemin»: such a first verb is refused, by its
// lemma); the conjunction joins two verbs of one subject.
bool OuEntreVerbesSansSujet(Liste* const* debuts, int nbJetons, int debutAvant, int fin)
{
    if (debutAvant < 0 || fin >= nbJetons) return false;
    const int avant = DebutMotAvant(debuts, nbJetons, debutAvant);
    if (avant >= 0) {
        const std::string borne = FormeEcrite(debuts, nbJetons, avant, debutAvant);
        if (borne != "," && borne != ";" && borne != ":" && borne != "(" && borne != "puis" && borne != "et")
            return false;
    }
    const auto fini = [](const Mot* m) { return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m); };
    // Each word: a finite verb, perhaps a noun or an adjective too («ferme»),
    // the second perhaps a participle too («réduit»); no infinitive.
    const auto seulementVerbe = [&](int d, bool participe) {
        return UneLectureA(debuts, nbJetons, d, fini) && ToutesLecturesA(debuts, nbJetons, d, [&](const Mot* m) {
                   return fini(m) || (m->EstVerbe() && !EstInfinitif(m) && !EstParticipePasse(m)) ||
                          (participe && EstParticipePasse(m)) || EstNomOuAdjectif(m) || EstLectureDeConfusion(m);
               });
    };
    if (!seulementVerbe(debutAvant, false) || !seulementVerbe(fin, true)) return false;
    const int finSecond = FinMotApres(debuts, nbJetons, fin);
    if (finSecond <= fin) return false;
    if (finSecond < nbJetons) {
        const std::string suite = FormeEcrite(debuts, nbJetons, finSecond, FinMotApres(debuts, nbJetons, finSecond));
        if ((!suite.empty() && suite[0] == '-') || EstPronomSujetEcrit(suite)) return false;
    }
    // The verbs that ask, know, tell or look for where.
    static const char* const kInterrogent[] = {
        "savoir",     "demander",  "chercher",  "rechercher", "trouver",     "retrouver", "voir",     "choisir",
        "d\x8e" "cider", "indiquer", "montrer",  "dire",       "expliquer",   "ignorer",   "comprendre", "deviner",
        "regarder",   "oublier",   "apprendre", "rappeler",   "imaginer",    "pr\x8e" "ciser", "d\x8eterminer",
        "v\x8erifier", "noter",    "penser",    "situer",     "rep\x8erer",  "localiser", "d\x8e" "couvrir",
        "conna\x94tre", "d\x8e" "finir", "sp\x8e" "cifier", "s\x8electionner", "signaler", "interroger",
        "observer",   "examiner",  "contr\x99ler", "d\x8esigner", "pointer", "enregistrer", "aller",
        "venir",      "partir",    "mener",     "conduire",   "placer",      "mettre",    "ranger",   "tester"};
    bool interroge = false;
    uint16_t personnes = 0;
    uint16_t nombre = 0;
    PourLecturesEcrites(debuts, nbJetons, debutAvant, -1, [&](const Mot* m) {
        if (!fini(m) || EstLectureDeConfusion(m)) return;
        personnes |= m->DonnePersonnes();
        nombre |= m->DonneNombre();
        char lemme[Mot::kTailleTamponTexte] = {0};
        if (const_cast<Mot*>(m)->DonneFormeCanonique(0, lemme) == nullptr) return;
        for (const char* v : kInterrogent) interroge = interroge || std::strcmp(lemme, v) == 0;
    });
    if (interroge || personnes == 0) return false;
    return UneLectureA(debuts, nbJetons, fin, [&](const Mot* m) {
        return fini(m) && !EstLectureDeConfusion(m) && (m->DonnePersonnes() & personnes) != 0 &&
               (m->DonneNombre() & nombre) != 0;
    });
}

// Whether «où» (ending at `fin`) stands between two adverbs in «-ment»
// (words so written that read as no noun, adjective nor verb: «document»,
// «dorment» are not), the second closing its clause (a punctuation mark,
// «et», «ou» or the sentence's end after it): «affiché horizontalement où
// verticalement.». The relative and the interrogative open a clause that
// holds its subject and verb; the conjunction joins two adverbs.
bool OuEntreAdverbesEnMent(Liste* const* debuts, int nbJetons, int debutAvant, int fin)
{
    if (debutAvant < 0 || fin >= nbJetons) return false;
    const auto adverbe = [&](int d) {
        const int f = FinMotApres(debuts, nbJetons, d);
        if (f <= d) return false;
        const std::string mot = FormeEcrite(debuts, nbJetons, d, f);
        if (mot.size() < 6 || mot.compare(mot.size() - 4, 4, "ment") != 0) return false;
        return !UneLectureA(debuts, nbJetons, d, [](const Mot* m) { return EstNomOuAdjectif(m) || m->EstVerbe(); });
    };
    if (!adverbe(debutAvant) || !adverbe(fin)) return false;
    const int finSecond = FinMotApres(debuts, nbJetons, fin);
    if (finSecond >= nbJetons) return true;
    const std::string suite = FormeEcrite(debuts, nbJetons, finSecond, FinMotApres(debuts, nbJetons, finSecond));
    return BornePropositionAvant(suite);
}

bool EstPrepositionEcrite(const std::string& mot)
{
    static const char* const kPrepositions[] = {"de", "dans", "sur", "par", "sans", "selon", "chez", "vers", "en"};
    for (const char* p : kPrepositions)
        if (mot == p) return true;
    return false;
}

bool EstDeEcrit(const std::string& mot)
{
    return mot == "de" || mot == "d'" || mot == "d\xD5" || mot == "du" || mot == "des";
}

// «sa» for «ça» before a feminine singular noun or an adjective that
// opens one, starting with a consonant: the pronoun takes a verb, an
// adverb or a mark next, the possessive its noun («il a perdu ça clé»,
// «ce projet a ça propre façon»). The word after reads only as a
// noun or an adjective; after a preposition that takes no clause next
// («de», «dans», «sur»…), a noun that also reads as a verb is the
// possessive's too («il parle de ça forme»: «de ça» takes
// no verb after it; «après ça marche mieux» is a clause whose comma is
// missing, left alone). A word before that reads only as a noun or a
// determiner names «ça» as a word («le pronom ça»): left alone.
bool AppuiSaPourCa(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant, int fin,
                   const std::string& motApres)
{
    if (motApres.empty() || CommenceParVoyelle(motApres.c_str())) return false;
    if (debutAvant >= 0 && ToutesLecturesA(debuts, nbJetons, debutAvant, [](const Mot* m) {
            return m->DonneCategorie() == kNom || m->DonneCategorie() == kDeterminant || EstLectureDeConfusion(m);
        }))
        return false;
    const auto femininSingulier = [](const Mot* m) {
        return EstNomOuAdjectif(m) && (m->DonneGenre() & kGenreFeminin) != 0 &&
               (m->DonneNombre() & kNombreSingulier) != 0;
    };
    if (!UneLectureA(debuts, nbJetons, fin, femininSingulier)) return false;
    if (ToutesLecturesA(debuts, nbJetons, fin,
                        [](const Mot* m) { return EstNomOuAdjectif(m) || EstLectureDeConfusion(m); }))
        return true;
    // So after a word read only as a past participle or a finite «avoir»:
    // «ça», their object, leaves the verb after it with no subject («elle a
    // rangé ça table»).
    // The participle may also read as an adjective or a noun («oublié»):
    // one of its readings is then a participle. A present participle
    // takes its object as a past one does («en utilisant ça formule de…»,
    // «en changeant ça forme.»), where the word after the noun is «de» or
    // a mark that closes the clause: the verb would take its own adverb or
    // object there («en regardant ça marche mieux» is a clause that lacks
    // its «que», left alone).
    const auto participePresent = [](const Mot* m) {
        return m->EstVerbe() && (m->DonneModes() & kModeParticipePresent) != 0;
    };
    const auto avantObjet = [&](auto&& participe) {
        return debutAvant >= 0 &&
               UneLectureA(debuts, nbJetons, debutAvant,
                           [&](const Mot* m) {
                               return participe(m) || (EstVerbeFini(m) && m->EstLexie(lexie::avoir));
                           }) &&
               ToutesLecturesA(debuts, nbJetons, debutAvant, [&](const Mot* m) {
                   return participe(m) || EstNomOuAdjectif(m) || (EstVerbeFini(m) && m->EstLexie(lexie::avoir)) ||
                          EstLectureDeConfusion(m);
               });
    };
    bool objet = avantObjet([](const Mot* m) { return EstParticipePasse(m); });
    if (!objet && avantObjet([&](const Mot* m) { return EstParticipePasse(m) || participePresent(m); })) {
        const int finNom = FinMotApres(debuts, nbJetons, fin);
        const int finSuite = finNom > fin ? FinMotApres(debuts, nbJetons, finNom) : -1;
        const std::string suite = finSuite > finNom ? FormeEcrite(debuts, nbJetons, finNom, finSuite) : std::string();
        objet = finNom >= nbJetons || EstDeEcrit(suite) || suite == "." || suite == "," || suite == ";" ||
                suite == ":" || suite == "!" || suite == "?";
    }
    return (objet || EstPrepositionEcrite(motAvant)) &&
           UneLectureA(debuts, nbJetons, fin, [](const Mot* m) { return m->DonneCategorie() == kNom; }) &&
           ToutesLecturesA(debuts, nbJetons, fin, [](const Mot* m) {
               return EstNomOuAdjectif(m) || EstVerbeFini(m) || EstLectureDeConfusion(m);
           });
}

// «près» for «prêt» in the set phrase «à peu près» («à peu prêt la même
// chose»), and before «de» after a finite «être» or an adverb of degree
// («la maison est prêt de la gare», «tout prêt de»): the adjective takes
// «à» and an infinitive, the adverb of place «de» and a noun group; an
// infinitive after «de» («prêt de partir») is left alone.
bool AppuiPresPourPret(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant, int finApres,
                       const std::string& motApres)
{
    if (motAvant == "peu" && debutAvant > 0) {
        const int debutAvantAvant = DebutMotAvant(debuts, nbJetons, debutAvant);
        if (debutAvantAvant >= 0 && FormeEcrite(debuts, nbJetons, debutAvantAvant, debutAvant) == "\x88") return true;
    }
    if (!EstDeEcrit(motApres) || debutAvant < 0 || finApres < 0) return false;
    const bool etre =
        ToutesLecturesA(
            debuts, nbJetons, debutAvant,
            [](const Mot* m) { return (EstVerbeFini(m) && m->EstLexie(lexie::etre)) || EstLectureDeConfusion(m); }) &&
        UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return EstVerbeFini(m); });
    const bool degre = motAvant == "tout" || motAvant == "tr\x8fs" || motAvant == "si" || motAvant == "plus";
    if (!etre && !degre) return false;
    return !UneLectureA(debuts, nbJetons, finApres, [](const Mot* m) { return EstInfinitif(m); });
}

// «près» between «être» and «à» and an infinitive (its block stands
// before AccordeLectureLocale).
bool PresAEtInfinitifApresEtre(Liste* const* debuts, int nbJetons, int debutAvant);

// «prêt» for «près» closing a noun group: after a word read only as a noun
// or an adjective (no verb, adverb nor preposition: «un câble solide
// près au cas où»), before no «de» nor «à» (the adverb
// of place takes «de» and a noun group, or stands alone after a verb or an
// adverb: «il habite tout près», «regarder de près», «à peu près»). A
// word before that also reads as a finite verb is the noun right after a
// determiner or «de» («une roue de secours près»: «secours» is also a
// form of «secourir»), never the verb the adverb would follow there.
bool AppuiPretPourPres(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motApres)
{
    if (debutAvant >= 0 && motApres == "\x88" && PresAEtInfinitifApresEtre(debuts, nbJetons, debutAvant)) return true;
    if (debutAvant < 0 || EstDeEcrit(motApres) || motApres == "\x88") return false;
    if (!UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return EstNomOuAdjectif(m); })) return false;
    if (ToutesLecturesA(debuts, nbJetons, debutAvant, [](const Mot* m) {
            return (EstNomOuAdjectif(m) && !m->EstVerbe()) || EstLectureDeConfusion(m);
        }))
        return true;
    const int debutAvantAvant = DebutMotAvant(debuts, nbJetons, debutAvant);
    if (debutAvantAvant < 0) return false;
    const std::string motAvantAvant = FormeEcrite(debuts, nbJetons, debutAvantAvant, debutAvant);
    const bool groupe = motAvantAvant == "de" || motAvantAvant == "d'" || motAvantAvant == "d\xD5" ||
                        ToutesLecturesA(debuts, nbJetons, debutAvantAvant, [](const Mot* m) {
                            return m->DonneCategorie() == kDeterminant || EstLectureDeConfusion(m);
                        });
    return groupe &&
           UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->DonneCategorie() == kNom; }) &&
           ToutesLecturesA(debuts, nbJetons, debutAvant, [](const Mot* m) {
               return EstNomOuAdjectif(m) || EstVerbeFini(m) || EstLectureDeConfusion(m);
           });
}

// «voir» for «voire» where the conjunction has nothing like it to join:
// right after a preposition or an object clitic («à voire», «pour le
// voire»), which take an infinitive and never the conjunction; or between
// a word read only as a finite verb or a participle and a word read only
// as an infinitive («en espérant voire arriver»): «voire» («and even»)
// joins two words of one kind («ralentir voire bloquer», «des heures voire
// des jours»), the verb «voir» takes the infinitive.
bool AppuiVoirPourVoire(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant, int fin)
{
    // Opening the sentence before «aussi» or a determiner («Voire aussi la
    // page suivante», «Voire le manuel»): the conjunction joins what comes
    // before it and opens no sentence there; the infinitive of a reference
    // does.
    if (debutAvant < 0) {
        const int finApres = FinMotApres(debuts, nbJetons, fin);
        const std::string motApres = finApres > fin ? FormeEcrite(debuts, nbJetons, fin, finApres) : std::string();
        return motApres == "aussi" || (EstDeterminantEcrit(motApres) && motApres != "leur");
    }
    static const char* const kAvant[] = {"\x88", "de",    "d'", "d\xD5", "pour", "sans", "par",   "le", "la",    "les",
                                         "l'",   "l\xD5", "me", "te",    "se",   "m'",   "m\xD5", "t'", "t\xD5", "lui"};
    for (const char* a : kAvant)
        if (motAvant == a) return true;
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    return finApres > fin &&
           ToutesLecturesA(debuts, nbJetons, debutAvant,
                           [](const Mot* m) {
                               return ((EstVerbeFini(m) || EstParticipePasse(m) || m->DonneCategorie() == kVerbe) &&
                                       !EstInfinitif(m)) ||
                                      EstLectureDeConfusion(m);
                           }) &&
           UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->EstVerbe(); }) &&
           ToutesLecturesA(debuts, nbJetons, fin,
                           [](const Mot* m) { return EstInfinitif(m) || EstLectureDeConfusion(m); });
}

// «voir» for «voire» right after a verb that takes a bare infinitive
// («il faut voire», «on peut voire»): «pouvoir», «devoir», «vouloir»,
// «falloir» or «aller», read only as a finite verb. The conjunction joins
// two words of one kind and never follows a finite verb alone («il peut,
// voire doit, partir» has its comma).
bool AppuiVoirApresModal(Liste* const* debuts, int nbJetons, int debutAvant)
{
    if (debutAvant < 0) return false;
    const auto modal = [](const Mot* m) {
        return EstVerbeFini(m) &&
               (m->EstLexie(lexie::pouvoir) || m->EstLexie(lexie::devoir) || m->EstLexie(lexie::vouloir) ||
                m->EstLexie(lexie::falloir) || m->EstLexie(lexie::aller));
    };
    return UneLectureA(debuts, nbJetons, debutAvant, modal) &&
           ToutesLecturesA(debuts, nbJetons, debutAvant,
                           [&](const Mot* m) { return modal(m) || EstLectureDeConfusion(m); });
}

// Whether the word from `debut` reads as an adjective, a past participle or
// a number written in figures or letters, and as nothing but those when
// `seul` holds (a confusion's reading aside).
bool AdjectifOuNombre(Liste* const* debuts, int nbJetons, int debut, int fin, bool seul)
{
    const auto test = [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipePasse(m); };
    const std::string mot = FormeEcrite(debuts, nbJetons, debut, fin);
    if (EstNombreEcrit(mot) || (!mot.empty() && mot[0] >= '0' && mot[0] <= '9')) return true;
    if (!UneLectureA(debuts, nbJetons, debut, test)) return false;
    return !seul ||
           ToutesLecturesA(debuts, nbJetons, debut, [&](const Mot* m) { return test(m) || EstLectureDeConfusion(m); });
}

// «voire» for «voir» between two adjectives or two numbers, a comma
// perhaps before it («utile, voir indispensable», «deux, voir trois»): the
// conjunction («and even») joins two words of one kind; the verb takes an
// object, and an adjective after it alone only in set phrases («voir
// rouge», after a noun or a pronoun: «il a vu rouge»). The word before
// (before the comma) reads as an adjective or a number and as no finite
// verb, the word after as an adjective, a participle or a number and as
// no other verb form (it may also be a noun: «indispensable»).
bool AppuiVoirePourVoir(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motAvant, int fin)
{
    if (debutAvant < 0) return false;
    int finGauche = debutAvant + 1;
    int gauche = debutAvant;
    if (motAvant == ",") {
        finGauche = debutAvant;
        gauche = DebutMotAvant(debuts, nbJetons, debutAvant);
        if (gauche < 0) return false;
    } else {
        finGauche = FinMotApres(debuts, nbJetons, debutAvant);
    }
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    if (finApres <= fin || !AdjectifOuNombre(debuts, nbJetons, fin, finApres, false) ||
        UneLectureA(debuts, nbJetons, fin,
                    [](const Mot* m) { return m->EstVerbe() && !EstParticipePasse(m) && !EstLectureDeConfusion(m); }))
        return false;
    if (!AdjectifOuNombre(debuts, nbJetons, gauche, finGauche, false)) return false;
    // An adjective that qualifies an infinitive other than «être» before
    // it, an adverb's work («parler fort, voir clair, chanter juste»),
    // opens a list of such phrases: «voir clair» is one of them.
    const int avantGauche = DebutMotAvant(debuts, nbJetons, gauche);
    if (avantGauche >= 0 && UneLectureA(debuts, nbJetons, avantGauche, [](const Mot* m) {
            return EstInfinitif(m) && !m->EstLexie(lexie::etre) && !EstLectureDeConfusion(m);
        }))
        return false;
    return !UneLectureA(debuts, nbJetons, gauche, [](const Mot* m) {
        return EstVerbeFini(m) && !EstParticipePasse(m) && !EstLectureDeConfusion(m);
    });
}

// «quand» for «quant» before a subject pronoun or a determiner: the
// preposition «quant» is only ever the first word of «quant à»; the
// conjunction opens a clause («Quant il pleut, …»). A written «a» after it
// is the preposition missing its accent («quant a moi»), left alone as
// anything but those openings is.
bool AppuiQuandPourQuant(const std::string& motAvant, const std::string& motApres)
{
    // «le quant-à-soi» and a word named as a word keep their spelling.
    if (motAvant == "le" || motAvant == "\xC7" || motAvant == "\"") return false;
    // The clause the conjunction opens starts with its subject: a subject
    // pronoun or a determiner. A word named as a word («quand et quant,
    // …», «quant/quand», «c’est quant.», «quant ne s’emploie que…») is
    // followed by anything else.
    static const char* const kOuvrants[] = {"c'",
                                            "c\xD5",
                                            "ce",
                                            "cela",
                                            "\x8d"
                                            "a",
                                            "le",
                                            "la",
                                            "les",
                                            "l'",
                                            "l\xD5",
                                            "un",
                                            "une",
                                            "des",
                                            "cet",
                                            "cette",
                                            "ces",
                                            "mon",
                                            "ma",
                                            "mes",
                                            "ton",
                                            "ta",
                                            "tes",
                                            "son",
                                            "sa",
                                            "ses",
                                            "notre",
                                            "nos",
                                            "votre",
                                            "vos",
                                            "leur",
                                            "leurs",
                                            "tout",
                                            "tous",
                                            "toute",
                                            "toutes"};
    if (EstPronomSujetEcrit(motApres)) return true;
    for (const char* o : kOuvrants)
        if (motApres == o) return true;
    return false;
}

// «peu» for «peut» after a word read only as a finite verb, other than
// «pouvoir», where no infinitive follows: at the end of the clause («il
// mange peut.»), before a word read only as an adjective or a past
// participle («il est peut connu»), or before an adverbial of time that
// ends the clause («il mange peut le soir», «il sort peut souvent»); a
// verb that is also a noun counts right after a subject pronoun. The
// verb «pouvoir» after a finite verb has that verb's clause as its subject
// and takes an infinitive («ce qu’il dit peut changer»), the adverb
// qualifies the verb before it.
bool AppuiPeuPourPeut(Liste* const* debuts, int nbJetons, int debutAvant, int fin)
{
    if (debutAvant < 0) return false;
    // A verb that may also read as a noun or an adjective («sort», «lit»)
    // right after a subject pronoun is read as the verb.
    const int debutSujet = DebutMotAvant(debuts, nbJetons, debutAvant);
    const bool sujet = debutSujet >= 0 && EstPronomSujetEcrit(FormeEcrite(debuts, nbJetons, debutSujet, debutAvant));
    if (!UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return EstVerbeFini(m); }) ||
        UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->EstLexie(lexie::pouvoir); }) ||
        !ToutesLecturesA(debuts, nbJetons, debutAvant, [sujet](const Mot* m) {
            return (EstVerbeFini(m) && !EstInfinitif(m)) || (sujet && EstNomOuAdjectif(m)) || EstLectureDeConfusion(m);
        }))
        return false;
    const auto finDeProposition = [&](int debut) {
        if (debut >= nbJetons) return true;
        const int f = FinMotApres(debuts, nbJetons, debut);
        if (f <= debut) return true;
        const std::string mot = FormeEcrite(debuts, nbJetons, debut, f);
        return mot == "." || mot == "," || mot == ";" || mot == ":" || mot == "!" || mot == "?" || mot == ")";
    };
    if (finDeProposition(fin)) return true;
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    const std::string motApres = FormeEcrite(debuts, nbJetons, fin, finApres);
    if (ToutesLecturesA(debuts, nbJetons, fin, [](const Mot* m) {
            return ((m->DonneCategorie() == kAdjectif || EstParticipePasse(m)) && !EstInfinitif(m) &&
                    !(EstVerbeFini(m) && !EstParticipePasse(m))) ||
                   EstLectureDeConfusion(m);
        }))
        return true;
    static const char* const kTemps[] = {"souvent", "longtemps", "hier", "demain", "parfois", "ensuite"};
    for (const char* t : kTemps)
        if (motApres == t) return finDeProposition(finApres);
    if (motApres != "le" && motApres != "la" && motApres != "les") return false;
    const int finNom = FinMotApres(debuts, nbJetons, finApres);
    if (finNom <= finApres) return false;
    static const char* const kMoments[] = {"soir",  "matin",    "nuit",    "midi", "jour",  "dimanche", "samedi",
                                           "lundi", "week-end", "semaine", "mois", "soirs", "matins",   "nuits"};
    const std::string nom = FormeEcrite(debuts, nbJetons, finApres, finNom);
    for (const char* t : kMoments)
        if (nom == t) return finDeProposition(finNom);
    return false;
}

// «ça» for «sa» before a word read only as a finite verb of the third
// person singular (no participle, infinitive, noun nor adjective), perhaps
// past one object clitic, «y» or «en»: the possessive takes a noun or an
// adjective next, the pronoun a verb («sa va bien», «sa me plaît»). A noun
// that is also a verb («marche», «donne») is the possessive's («sa marche
// est lente»): left alone.
bool AppuiCaPourSa(Liste* const* debuts, int nbJetons, int fin, const std::string& motApres)
{
    int d = fin;
    static const char* const kClitiques[] = {"me", "m'",   "m\xD5", "te",   "t'",   "t\xD5", "se", "s'",
                                             "s\xD5", "lui", "nous",  "vous", "y",    "en",    "le", "les"};
    for (const char* c : kClitiques)
        if (motApres == c) d = FinMotApres(debuts, nbJetons, fin);
    if (d <= 0 || d >= nbJetons) return false;
    const auto verbe = [](const Mot* m) {
        return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m) && (m->DonnePersonnes() & 4) != 0 &&
               (m->DonneNombre() & kNombreSingulier) != 0;
    };
    return UneLectureA(debuts, nbJetons, d, verbe) &&
           ToutesLecturesA(debuts, nbJetons, d, [&](const Mot* m) { return verbe(m) || EstLectureDeConfusion(m); });
}

// «la» for «là» between a finite verb that follows its subject (a subject
// pronoun, «c’», «cela», «ça», «ceci») and a feminine singular noun that a
// determiner, a preposition or the clause's end follows («cela limite là
// vue des paquets», «c’est là manière la plus rapide»): the adverb after the
// verb stands alone or before an adverbial, the article opens the verb's
// object or attribute. «là» before «toute», «même», «seule» («il reste là
// toute la journée») and before a noun with no complement («c’est là chose
// faite») or before «à» («il y a là matière à réflexion») is left alone,
// as is a noun that opens with a vowel («c’est là une erreur» has its own
// determiner).
bool AppuiLaPourLaApresVerbe(Liste* const* debuts, int nbJetons, int debutAvant, int fin,
                             const std::string& motApres)
{
    if (debutAvant <= 0 || motApres.empty() || CommenceParVoyelle(motApres.c_str()) || motApres == "toute" ||
        motApres == "m\x90me" || motApres == "seule")
        return false;
    const int debutSujet = DebutMotAvant(debuts, nbJetons, debutAvant);
    const std::string sujet = debutSujet >= 0 ? FormeEcrite(debuts, nbJetons, debutSujet, debutAvant) : std::string();
    if (!EstPronomSujetEcrit(sujet) && sujet != "c'" && sujet != "c\xD5" && sujet != "cela" && sujet != "ceci" &&
        sujet != "\x8d"
                 "a")
        return false;
    if (!UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return EstVerbeFini(m); })) return false;
    const auto nomFeminin = [](const Mot* m) {
        return m->DonneCategorie() == kNom && (m->DonneGenre() & kGenreFeminin) != 0 &&
               (m->DonneNombre() & kNombreSingulier) != 0;
    };
    if (!UneLectureA(debuts, nbJetons, fin, nomFeminin) || !ToutesLecturesA(debuts, nbJetons, fin, [](const Mot* m) {
            return EstNomOuAdjectif(m) || EstVerbeFini(m) || EstParticipePasse(m) || EstLectureDeConfusion(m);
        }))
        return false;
    const int finNom = FinMotApres(debuts, nbJetons, fin);
    if (finNom <= fin) return false;
    const int finSuite = FinMotApres(debuts, nbJetons, finNom);
    const std::string suite = finSuite > finNom ? FormeEcrite(debuts, nbJetons, finNom, finSuite) : std::string();
    return suite == "." || suite == "," || EstDeterminantEcrit(suite) ||
           (suite != "\x88" && UneLectureA(debuts, nbJetons, finNom, [](const Mot* m) { return EstPreposition(m); }));
}

// «là» for «la» right after «être» before a preposition, an adverb of time
// or place or the mark that closes the clause (EstApresLaAdverbe: «il est la
// depuis ce matin», «qui est la ?»): the article after «être» opens the
// noun of the attribute, the pronoun stands before the verb.
bool AppuiLaPourLaApresEtre(Liste* const* debuts, int nbJetons, int debutAvant, const std::string& motApres)
{
    return debutAvant >= 0 && EstApresLaAdverbe(motApres) &&
           UneLectureA(debuts, nbJetons, debutAvant, [](const Mot* m) { return m->EstLexie(lexie::etre); });
}

// «mes» for «Mais» opening the sentence before a word read only as a plural
// noun or adjective and a finite verb of the third person plural («Mais
// amis arrivent ce soir»): the conjunction opens a clause whose subject a
// determiner opens, the possessive is that determiner.
bool AppuiMesPourMais(Liste* const* debuts, int nbJetons, int debutAvant, int fin)
{
    if (debutAvant >= 0) return false;
    const auto pluriel = [](const Mot* m) {
        return EstNomOuAdjectif(m) && (m->DonneNombre() & kNombreSingulier) == 0 &&
               (m->DonneNombre() & kNombrePluriel) != 0;
    };
    if (!UneLectureA(debuts, nbJetons, fin, [&](const Mot* m) { return pluriel(m) && m->DonneCategorie() == kNom; }) ||
        !ToutesLecturesA(debuts, nbJetons, fin, [&](const Mot* m) { return pluriel(m) || EstLectureDeConfusion(m); }))
        return false;
    const int finNom = FinMotApres(debuts, nbJetons, fin);
    return finNom > fin && UneLectureA(debuts, nbJetons, finNom, [](const Mot* m) {
               return EstVerbeFini(m) && (m->DonneNombre() & kNombrePluriel) != 0 && (m->DonnePersonnes() & 4) != 0;
           });
}

// The pronoun «leur» for «leurs» between a subject pronoun or the
// negation's «ne» and a word read only as a finite verb («je leurs parle»,
// «ils ne leurs répondent pas»): the possessive takes a noun next, the
// pronoun, invariable, its verb. The reading is the pronoun «leur» that
// LeursEntreSujetEtVerbe lays (the table's «lui» for «leurs» proposes
// another word).
bool AppuiLeurPourLeurs(Liste* const* debuts, int nbJetons, const std::string& motAvant, int fin)
{
    if (!EstPronomSujetEcrit(motAvant) && motAvant != "ne") return false;
    const auto verbe = [](const Mot* m) { return EstVerbeFini(m) && !EstParticipePasse(m) && !EstInfinitif(m); };
    return UneLectureA(debuts, nbJetons, fin, verbe) &&
           ToutesLecturesA(debuts, nbJetons, fin, [&](const Mot* m) { return verbe(m) || EstLectureDeConfusion(m); });
}

bool AppuiSaPresPret(Liste* const* debuts, int nbJetons, const Mot* lecture)
{
    const int debut = lecture->DonneDebut();
    const int fin = lecture->DonneFin();
    const std::string texte = FormeEcrite(debuts, nbJetons, debut, fin);
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    const std::string motApres = finApres > fin ? FormeEcrite(debuts, nbJetons, fin, finApres) : std::string();
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debut);
    const std::string motAvant = debutAvant >= 0 ? FormeEcrite(debuts, nbJetons, debutAvant, debut) : std::string();
    const uint16_t categorie = lecture->DonneCategorie();
    if ((texte == "\x8d"
                  "a" ||
         texte == "\x82"
                  "a") &&
        categorie == kDeterminant)
        return AppuiSaPourCa(debuts, nbJetons, debutAvant, motAvant, fin, motApres);
    if (texte == "pr\x90t" && lecture->EstLexie(lexie::pres))
        return AppuiPresPourPret(debuts, nbJetons, debutAvant, motAvant, finApres, motApres);
    if (texte == "pr\x8fs" && lecture->EstLexie(lexie::pret))
        return AppuiPretPourPres(debuts, nbJetons, debutAvant, motApres);
    if (texte == "voire" && lecture->EstLexie(lexie::voir) && EstInfinitif(lecture))
        return AppuiVoirPourVoire(debuts, nbJetons, debutAvant, motAvant, fin) ||
               AppuiVoirApresModal(debuts, nbJetons, debutAvant);
    if (texte == "voir" && lecture->EstLexie(lexie::voire))
        return AppuiVoirePourVoir(debuts, nbJetons, debutAvant, motAvant, fin);
    if (texte == "quant" && lecture->EstLexie(lexie::quand)) return AppuiQuandPourQuant(motAvant, motApres);
    if (texte == "sa" && categorie == kPronomDemonstratif && AppuiCaPourSa(debuts, nbJetons, fin, motApres))
        return true;
    if (texte == "l\x88" && categorie == kDeterminant && lecture->EstLexie(lexie::leArticle) &&
        AppuiLaPourLaApresVerbe(debuts, nbJetons, debutAvant, fin, motApres))
        return true;
    if (texte == "la" && lecture->EstLexie(lexie::la) && AppuiLaPourLaApresEtre(debuts, nbJetons, debutAvant, motApres))
        return true;
    if (texte == "leurs" && categorie == 149 && !lecture->EstLexie(lexie::lui) &&
        AppuiLeurPourLeurs(debuts, nbJetons, motAvant, fin))
        return true;
    if (texte == "mais" && categorie == kDeterminant && lecture->EstLexie(lexie::mon) &&
        AppuiMesPourMais(debuts, nbJetons, debutAvant, fin))
        return true;
    if (texte == "peut" && lecture->EstLexie(lexie::peu)) return AppuiPeuPourPeut(debuts, nbJetons, debutAvant, fin);
    if ((texte == "ses" || texte == "ces") && categorie == kDeterminant)
        return AppuiCesPourSesOuSesPourCes(debuts, nbJetons, lecture);
    return false;
}

}  // namespace

// ---- «près» / «prêt» and the other rarer pairs («sa» / «ça», «leur» /
// «leurs»…): the words beside the confused word ----

namespace {

// Whether «près», right after the word at `debutAvant`, stands between a
// word read as a finite «être» (its other readings may be nouns:
// «sommes»), perhaps past one adverb of time or degree («il est
// maintenant près à partir»), and «à» followed by a word read only as an
// infinitive: «il est près à partir», «nous sommes près à jouer». The
// adverb of place takes «de» and a noun group («près de la gare») or
// stands alone; the adjective «prêt» takes «à» and an infinitive. «à
// peu près» and «tout près à pied» (no infinitive) are left alone.
bool PresAEtInfinitifApresEtre(Liste* const* debuts, int nbJetons, int debutAvant)
{
    const auto etre = [&](int d) {
        return d >= 0 && UneLectureA(debuts, nbJetons, d,
                                     [](const Mot* m) { return EstVerbeFini(m) && m->EstLexie(lexie::etre); });
    };
    const int debutPres = FinMotApres(debuts, nbJetons, debutAvant);
    if (!etre(debutAvant)) {
        static const char* const kAdverbes[] = {"maintenant", "d\x8ej\x88", "enfin",   "toujours",
                                                "bien",       "donc",       "vraiment"};
        const std::string adverbe = FormeEcrite(debuts, nbJetons, debutAvant, debutPres);
        bool connu = false;
        for (const char* a : kAdverbes) connu = connu || adverbe == a;
        if (!connu || !etre(DebutMotAvant(debuts, nbJetons, debutAvant))) return false;
    }
    const int finPres = FinMotApres(debuts, nbJetons, debutPres);
    const int finA = finPres > debutPres ? FinMotApres(debuts, nbJetons, finPres) : -1;
    return finA > finPres && finA < nbJetons && UneLectureA(debuts, nbJetons, finA, EstInfinitif) &&
           ToutesLecturesA(debuts, nbJetons, finA,
                           [](const Mot* m) { return EstInfinitif(m) || EstLectureDeConfusion(m); });
}

}  // namespace

// ---- «ces» / «ses»: the groups that take one of the two determiners only ----

namespace {

// Whether the determiner reading `lecture`, that a row of the homophone
// table laid over «ses» or «ces», is the one its group takes and the text's
// has no place there. Two determiners build the same pieces, so only these
// constructions, where a reader hesitates no more than the grammar does,
// decide (elsewhere both are sound: «il range ses affaires», «il range ces
// affaires», «un de ses amis», «à ses mots»):
// - the demonstrative for «ses» when the group's noun, past at most two
//   adjectives, bears «-ci» or «-là» («ses jours-ci», «ses gens-là»): the
//   particle points at what is shown, with a demonstrative only. The words
//   are read only as nouns or adjectives, the last one a noun, the hyphen
//   right after it («ses affaires par-ci par-là»: «par» is no noun);
// - the possessive for «ces» in «à ces dépens» (the noun takes a possessive
//   or «aux dépens de») and before «propres» and a noun («de ces propres
//   mains»: the adjective before its noun means «own» and asks whose; «ces
//   propres à rien» is a noun group of its own, and a noun after «propres»
//   is required).
bool AppuiCesPourSesOuSesPourCes(Liste* const* debuts, int nbJetons, const Mot* lecture)
{
    const int debut = lecture->DonneDebut();
    const int fin = lecture->DonneFin();
    const std::string texte = FormeEcrite(debuts, nbJetons, debut, fin);
    const auto nomOuAdjectif = [&](int d) {
        return UneLectureA(debuts, nbJetons, d, EstNomOuAdjectif) &&
               ToutesLecturesA(debuts, nbJetons, d,
                               [](const Mot* m) { return EstNomOuAdjectif(m) || EstLectureDeConfusion(m); });
    };
    if (texte == "ses" && lecture->EstLexie(lexie::ceDeterminant)) {
        int d = fin;
        for (int mots = 0; mots < 3 && d < nbJetons; ++mots) {
            const int f = FinMotApres(debuts, nbJetons, d);
            if (f <= d || !nomOuAdjectif(d)) return false;
            // The particle: the hyphen, then «ci» or «là» that no hyphen
            // follows («ses exemples ci-dessous» has no hyphen before «ci»).
            const int finParticule = f < nbJetons ? FinMotApres(debuts, nbJetons, f) : -1;
            if (finParticule > f && FormeEcrite(debuts, nbJetons, f, finParticule) == "-") {
                const int finCiLa = FinMotApres(debuts, nbJetons, finParticule);
                const std::string ciLa =
                    finCiLa > finParticule ? FormeEcrite(debuts, nbJetons, finParticule, finCiLa) : std::string();
                const int finSuite = finCiLa > finParticule ? FinMotApres(debuts, nbJetons, finCiLa) : -1;
                return (ciLa == "ci" || ciLa == "l\x88") &&
                       (finSuite <= finCiLa || FormeEcrite(debuts, nbJetons, finCiLa, finSuite) != "-") &&
                       UneLectureA(debuts, nbJetons, d, [](const Mot* m) { return m->DonneCategorie() == kNom; });
            }
            d = f;
        }
        return false;
    }
    if (texte != "ces" || !lecture->EstLexie(lexie::son)) return false;
    const int finApres = FinMotApres(debuts, nbJetons, fin);
    if (finApres <= fin) return false;
    const std::string motApres = FormeEcrite(debuts, nbJetons, fin, finApres);
    const int debutAvant = DebutMotAvant(debuts, nbJetons, debut);
    const std::string motAvant = debutAvant >= 0 ? FormeEcrite(debuts, nbJetons, debutAvant, debut) : std::string();
    if (motApres == "d\x8epens") return motAvant == "\x88";
    if (motApres != "propres") return false;
    const int finNom = FinMotApres(debuts, nbJetons, finApres);
    return finNom > finApres && FormeEcrite(debuts, nbJetons, finApres, finNom) != "\x88" &&
           UneLectureA(debuts, nbJetons, finApres, [](const Mot* m) { return m->DonneCategorie() == kNom; });
}

}  // namespace

void AccordeLectureLocale(Mot* lecture)
{
    if (lecture != nullptr && lecture->DonneCategorie() == kDeterminant && lecture->EstLexie(lexie::leArticle)) {
        lecture->MetsGenreCourant(kGenreFeminin);
        lecture->MetsNombreCourant(kNombreSingulier);
    }
}

const char* NomChoixHomophone(ChoixHomophone choix)
{
    switch (choix) {
        case ChoixHomophone::kGagneComplete: return "gagne-complete";
        case ChoixHomophone::kGagneCouverture: return "gagne-couverture";
        case ChoixHomophone::kRefusCompleteTexte: return "refus-complete-texte";
        case ChoixHomophone::kRefusAnalyseRejetee: return "refus-analyse-rejetee";
        case ChoixHomophone::kRefusMorceaux: return "refus-morceaux";
        case ChoixHomophone::kRefusMarge: return "refus-marge";
        case ChoixHomophone::kRefusAppui: return "refus-appui";
        case ChoixHomophone::kRefusMemeSorte: return "refus-meme-sorte";
        case ChoixHomophone::kRefusPoids: return "refus-poids";
        case ChoixHomophone::kGagneAppuiLocal: return "gagne-appui-local";
        case ChoixHomophone::kCompleteEcarteeAppuiFort: return "complete-ecartee-appui-fort";
    }
    return "?";
}

void CompteChoixHomophone(ChoixHomophone choix)
{
    gChoix[static_cast<std::size_t>(choix)].fetch_add(1, std::memory_order_relaxed);
}

uint64_t DonneNbChoixHomophone(ChoixHomophone choix)
{
    return gChoix[static_cast<std::size_t>(choix)].load(std::memory_order_relaxed);
}

void RemetChoixHomophoneAZero()
{
    for (auto& n : gChoix) n.store(0, std::memory_order_relaxed);
}

ChoixHomophone JugeCouvertureHomophone(int morceauxTexte, float scoreTexte, int morceauxAutre, float scoreAutre)
{
    if (morceauxAutre <= 0 || morceauxAutre > morceauxTexte - kEcartMorceauxHomophone)
        return ChoixHomophone::kRefusMorceaux;
    if (scoreAutre < scoreTexte * kMargeCouvertureHomophone) return ChoixHomophone::kRefusMarge;
    return ChoixHomophone::kGagneCouverture;
}
