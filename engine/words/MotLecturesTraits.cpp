// Word readings: the queries that follow a trait of the reading's lexeme to
// other lexemes (list traits, the combination checks' trait test, the
// sub-entry of trait 45, the readings of a trait's text) and the texts of
// the word's dictionary entry (its definitions, its entry, its lemma for
// display, whether a spaced noun is a compound).

#include <algorithm>
#include <cstring>
#include <string>

#include "base/bytes/Reconnaisseurs.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/words/CodesFormesVerbe.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesAnalexMot.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "engine/words/TableConstructions.h"

namespace {

constexpr char kSeparateurTexte = 11;
// The letter that follows it to open an emphasised stretch.
constexpr char kLettreEmphase = 'G';
// The condition that leaves a listed match unconditional.
constexpr uint16_t kConditionNeutre = 2276;
// The mode of the replacement texts of the usage traits: emphasised.
constexpr uint8_t kModeTexteRemplacement = 2;
// DonneMot's lookup by lexeme number.
constexpr int kCritereNoLexie = 1;

// The start of a list trait's lexeme list: the stored value of traits 255
// to 274, the value of any other trait.
uint32_t DebutListe(const Mot& mot, uint16_t code)
{
    const int32_t v = code >= 255 && code <= 274 ? mot.DonneValeurTraitEntierA(code) : mot.DonneValeurTrait(code);
    return v > 0 ? static_cast<uint32_t>(v) : 0;
}

// The entry of the other word's lexeme in the word's list of the trait
// (kept in the lexeme-list table beside the verbs' constructions, with the
// same bounded walk).
bool EntreeListe(const Mot& mot, uint16_t code, const Mot& autre, EntreeConstruction* entree)
{
    if (!mot.ATrait(code)) return false;
    const uint32_t debut = DebutListe(mot, code);
    const int32_t no = autre.DonneNoLexie();
    return debut != 0 && no >= 0 && ChercheConstructionInstallee(debut, static_cast<uint32_t>(no), entree);
}

// The readings of the form that a trait text names: the text starts with
// the byte 11 (an emphasis letter after it is skipped), the form runs up to
// the next byte 11, a comma or the text's end. Looked up by the analyser
// that made the word's lexeme (a nested analysis of one form), in the
// word's pool; null for no text, no form or no analyser. `n` receives the
// form's length.
Liste* LecturesDuTexte(const Mot& mot, const char* texte, int* n)
{
    *n = 0;
    if (texte == nullptr || texte[0] != kSeparateurTexte) return nullptr;
    const char* debut = texte + 1;
    if (*debut == kLettreEmphase) ++debut;
    const char* fin = debut;
    while (*fin != 0 && *fin != kSeparateurTexte && *fin != ',') ++fin;
    *n = static_cast<int>(fin - debut);
    ServicesAnalexMot* analex = DonneServicesAnalexMot(mot.DonneLexieLecture());
    if (*n == 0 || analex == nullptr) return nullptr;
    return analex->DonneLecturesForme(debut, *n, mot.DonneTasMot());
}

// Copies a text whole into the buffer, or leaves it empty.
char* CopieEntiere(const char* texte, std::size_t n, char* tampon, int32_t capacite)
{
    if (tampon == nullptr || capacite <= 0) return nullptr;
    if (texte == nullptr || n >= static_cast<std::size_t>(capacite)) n = 0;
    if (n != 0) std::memmove(tampon, texte, n);
    tampon[n] = 0;
    return tampon;
}

// The class of a reading for the trait-text search: nouns and adjectives of
// a people read as gentilics, participles as verbs.
uint16_t ClasseTexte(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    if ((c == 45 || c == 51) && m->DonneOctetLexieA() != 0) return 67;
    if (c == 205 || c == 208) return 151;
    return c;
}

// Equal letter by letter whatever the case, a blank of the written form
// also standing for a hyphen of the lexicon's form.
bool MemeNomCompose(const char* ecrite, const char* lexique, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const char a = ecrite[i];
        const char b = lexique[i];
        if (a == ' ' && b == '-') continue;
        if (DonneMinusculeEtCasse(a) != DonneMinusculeEtCasse(b)) return false;
    }
    return true;
}

}  // namespace

bool Mot::TraitContientLexieDe(const Mot* autre, uint16_t code) const
{
    EntreeConstruction entree;
    return autre != nullptr && EntreeListe(*this, code, *autre, &entree);
}

bool Mot::TraitContientLexieAvecConditions(SArbre* noeud, SArbre* autreNoeud, const Mot* autre, uint16_t code,
                                           bool evalue) const
{
    EntreeConstruction entree;
    if (autre == nullptr || !EntreeListe(*this, code, *autre, &entree)) return false;
    if (entree.conditions < 0) return true;
    const LstCondCooc conditions(static_cast<uint32_t>(entree.conditions), 5);
    if (evalue) {
        // Conditions cannot hold without the nodes they are checked on.
        if (noeud == nullptr) return false;
        uint16_t selection = 0;
        return conditions.Evalue(noeud, autreNoeud, nullptr, &selection, 0, nullptr);
    }
    ServicesDiagnosticsMot* diagnostics = DonneServicesDiagnosticsMot();
    if (diagnostics == nullptr) return true;
    IterCondCooc iter(conditions);
    typCondCooc condition;
    while (iter.Suivant(condition))
        diagnostics->AppliqueConditionDExpression(noeud, autreNoeud, condition.monCode, code);
    return true;
}

bool VerifieTraitCooccurrence(const Mot* mot, SArbre* noeud, SArbre* autreNoeud, const Mot* autre, uint16_t code,
                              bool mode, bool* conditionnel)
{
    if (mot == nullptr || !mot->ATrait(code)) return false;
    if (conditionnel != nullptr) *conditionnel = code != 255 && code != 256 && code != 274;
    EntreeConstruction entree;
    if (autre == nullptr || !EntreeListe(*mot, code, *autre, &entree)) return false;
    uint32_t liste = 0;
    if (entree.conditions >= 0) {
        liste = static_cast<uint32_t>(entree.conditions);
    } else {
        const bool avecListe = mode ? code >= 263 && code <= 267 : code >= 262 && code <= 274;
        if (!avecListe) return true;
        liste = mode ? 20 : 28;
    }
    // Conditions cannot hold without the node they are checked on.
    if (noeud == nullptr) return false;
    LstCondCooc conditions(liste, 5);
    uint16_t selection = 0;
    const bool tient = conditions.Evalue(noeud, autreNoeud, nullptr, &selection, 0, nullptr);
    // Without mode the conditions are applied and the match stands, except
    // for traits 262 and 263, which a failing condition refuses.
    if (!mode) return tient || (code != 262 && code != 263);
    if (!tient) return false;
    IterCondCooc iter(conditions);
    typCondCooc condition;
    while (iter.Suivant(condition))
        if (condition.monCode != kConditionNeutre && conditionnel != nullptr) *conditionnel = false;
    return true;
}

int32_t Mot::DonneNoLexieDeTrait45(char* tampon, int32_t capacite)
{
    if (tampon != nullptr && capacite > 0) tampon[0] = 0;
    const int32_t propre = DonneNoLexie();
    Lexie* lexie = DonneLexieLecture();
    if (lexie == nullptr || !ATrait(45) || ATrait(2634)) return propre;
    char premier[kTailleTamponTexte];
    lexie->DonnePremierElementTrait(45, premier, sizeof premier);
    const auto n = static_cast<int32_t>(strnlen(premier, sizeof premier));
    const int64_t no = DonneValeurNumerique(premier, std::min<int32_t>(n, 9));
    if (no <= 0 || no == kDepassementNumerique) return propre;
    CopieEntiere(premier, static_cast<std::size_t>(n), tampon, capacite);
    return static_cast<int32_t>(no);
}

Mot* Mot::DonneMotDeTrait45()
{
    char texte[kTailleTamponTexte];
    const int32_t no = DonneNoLexieDeTrait45(texte, sizeof texte);
    if (no == DonneNoLexie()) return this;
    ServicesAnalexLexie* analex = DonneAnalex();
    const char* forme = DonneFormeTexte(nullptr, 0);
    if (analex == nullptr || forme == nullptr) return this;
    Mot* trouve = analex->DonneMot(forme, static_cast<int>(std::strlen(forme)), no, kCritereNoLexie);
    return trouve != nullptr ? trouve : this;
}

void Mot::AjouteLecturesDeTrait(uint16_t code, int32_t* compte, Liste* liste)
{
    ServicesAnalexMot* analex = DonneServicesAnalexMot(DonneLexieLecture());
    const char* texte = DonneTexteValeurs(code);
    if (texte == nullptr || liste == nullptr) return;
    const uint16_t categorie = DonneCategorie();
    const int32_t reference = DonneNoLexieReference();
    const char* p = texte;
    while (*p != 0) {
        const char* fin = p;
        while (*fin != 0 && *fin != '@' && static_cast<unsigned char>(*fin) != 0xD6) ++fin;
        const auto n = static_cast<int>(fin - p);
        if (n > 0) {
            if (compte != nullptr) ++*compte;
            Liste* lectures = analex != nullptr ? analex->DonneLecturesForme(p, n, DonneTasMot()) : nullptr;
            for (Cellule* c = lectures != nullptr ? lectures->Debut : nullptr; c != nullptr; c = c->suivant) {
                auto* m = static_cast<Mot*>(c->donnee);
                if (m == nullptr || m == this || m->DonneLongueur() != n || m->DonneNoLexieReference() == reference ||
                    m->DonneEcart() != 0 || m->ADrapeauAnalyse1())
                    continue;
                const uint16_t autre = m->DonneCategorie();
                if (autre == categorie) {
                    liste->AjouteFin(m);
                } else if ((categorie == 205 || categorie == 208) && autre == 151) {
                    m->MetsMorphoVerbe(64, 0, 0, DonneGenreCourant(), DonneNombreCourant());
                    if (categorie == 208) m->MetsCategorie(208);
                    liste->AjouteFin(m);
                } else if (categorie == 208 && autre == 51) {
                    liste->AjouteFin(m);
                }
            }
        }
        p = *fin != 0 ? fin + 1 : fin;
    }
}

Mot* Mot::ChercheMotDeTraitTexte(uint16_t code, const char* texte, void* /*contexte*/)
{
    char lu[kTailleTamponTexte];
    if (texte == nullptr) texte = DonneTexteTrait(code, lu);
    int n = 0;
    Liste* lectures = LecturesDuTexte(*this, texte, &n);
    if (lectures == nullptr) return nullptr;
    const uint16_t cherchee = code == 73 ? 51 : ClasseTexte(this);
    Mot* premiereClasse = nullptr;
    Mot* voisine = nullptr;
    for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr || !m->EstRetenu()) continue;
        const uint16_t classe = ClasseTexte(m);
        const bool longueur = m->DonneLongueur() == n;
        if (classe == cherchee) {
            if (longueur) return m;
            if (premiereClasse == nullptr) premiereClasse = m;
        }
        if (voisine == nullptr && longueur && (cherchee == 51 || cherchee == 57) &&
            (m->DonneCategorie() == 205 || classe == 55))
            voisine = m;
    }
    return voisine != nullptr ? voisine : premiereClasse;
}

Mot* Mot::DonneMotRemplacement(uint16_t code, const char* texte) const
{
    char lu[kTailleTamponTexte];
    if (texte == nullptr) texte = DonneTexteTrait(code, lu, sizeof lu, kModeTexteRemplacement);
    int n = 0;
    Liste* lectures = LecturesDuTexte(*this, texte, &n);
    if (lectures == nullptr) return nullptr;
    const uint16_t voulue = code == 73 ? 51 : ClasseTexte(this);
    const uint16_t repli = voulue == 51 ? 205 : voulue == 57 ? 55 : 0;
    Mot* repliDeLongueur = nullptr;
    Mot* derniereVoulue = nullptr;
    Mot* dernierRepli = nullptr;
    for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr || !m->EstRetenu()) continue;
        const bool longueur = m->DonneLongueur() == n;
        if (ClasseTexte(m) == voulue) {
            if (longueur) return m;
            derniereVoulue = m;
        } else if (repli != 0 && (repli == 205 ? m->DonneCategorie() == 205 : ClasseTexte(m) == repli)) {
            if (longueur && repliDeLongueur == nullptr) repliDeLongueur = m;
            dernierRepli = m;
        }
    }
    if (repliDeLongueur != nullptr) return repliDeLongueur;
    return derniereVoulue != nullptr ? derniereVoulue : dernierRepli;
}

void Mot::CopieTexteTrait(uint16_t code, char* tampon, int32_t capacite) const
{
    if (tampon == nullptr || capacite <= 0) return;
    tampon[0] = 0;
    char lu[kTailleTamponTexte];
    const char* texte = DonneTexteTrait(code, lu, sizeof lu, 0);
    if (texte == nullptr) return;
    const std::size_t longueur = std::strlen(texte);
    std::size_t n = std::min(longueur, static_cast<std::size_t>(capacite - 1));
    // One byte a character: only an emphasis byte cut from its letter goes.
    if (n < longueur && n > 0 && texte[n - 1] == kSeparateurTexte) --n;
    std::memcpy(tampon, texte, n);
    tampon[n] = 0;
}

const char* Mot::DonneQualificatifSens() const
{
    const Lexie* lexie = DonneLexieLecture();
    return lexie != nullptr ? lexie->DonneQualificatifSens() : nullptr;
}

void Mot::DonneRemarqueTrait(uint16_t code, char* tampon, int32_t capacite, int32_t* sorte) const
{
    if (sorte != nullptr) *sorte = 0;
    if (tampon == nullptr || capacite <= 0) return;
    tampon[0] = 0;
    Lexie* lexie = DonneLexieLecture();
    if (lexie == nullptr) return;
    char* reste = nullptr;
    int indice = 0;
    lexie->DonneEtiquetteTrait(code, &reste, &indice);
    if (sorte != nullptr) *sorte = indice;
    if (reste == nullptr) return;
    const std::size_t n = std::min(std::strlen(reste), static_cast<std::size_t>(capacite - 1));
    std::memcpy(tampon, reste, n);
    tampon[n] = 0;
}

bool Mot::AMarqueDUsage(uint16_t code) const
{
    return code >= 307 && code <= 335 && DonneValeurTraitOctet(code) != 0;
}

bool Mot::EstNomComposeEspace() const
{
    const char* ecrite = DonneForme();
    Lexie* lexie = DonneLexieLecture();
    if (DonneCategorie() != 45 || ecrite == nullptr || std::strchr(ecrite, ' ') == nullptr || lexie == nullptr)
        return false;
    const std::size_t n = std::strlen(ecrite);
    for (int code : {45, 46}) {
        const MorphoVerbe morpho = DecomposeNoFormeConjuguee(code);
        char forme[kTailleTamponTexte];
        int longueur = 0;
        lexie->DonneFormeFlechie(0, morpho.genre, morpho.nombre, 0, 0, forme, sizeof forme, longueur);
        if (longueur <= 0 || longueur >= static_cast<int>(sizeof forme)) continue;
        // Its first alternative.
        std::size_t a = 0;
        while (a < static_cast<std::size_t>(longueur) && forme[a] != kSeparateurTexte && forme[a] != '/') ++a;
        if (a == n && MemeNomCompose(ecrite, forme, n)) return true;
    }
    return false;
}

const char* Mot::DonneTexteDefinition(int32_t* longueur)
{
    if (longueur != nullptr) *longueur = 0;
    if (ATrait(58)) return "";
    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    HacheDef* hache = services != nullptr ? services->DonneHacheDef(DonneAnalex()) : nullptr;
    if (hache == nullptr) return nullptr;
    int n = 0;
    const char* texte =
        hache->DecodeDefinitions(DonneNoLexie(), DonneLexieLecture(), DonneCategorie(), this, n, nullptr, nullptr);
    if (longueur != nullptr) *longueur = n;
    return texte;
}

std::string Mot::DonneDefinitionsCodees(bool* indicateur)
{
    if (indicateur != nullptr) *indicateur = false;
    if (ATrait(58)) return {};
    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    HacheDef* hache = services != nullptr ? services->DonneHacheDef(DonneAnalex()) : nullptr;
    if (hache == nullptr) return {};
    int longueur = 0;
    const char* texte = hache->TraduisDefinitionsEntree(DonneNoLexie(), DonneLexieLecture(), DonneCategorie(), this,
                                                        longueur, indicateur);
    return texte != nullptr && longueur > 0 ? std::string(texte, static_cast<std::size_t>(longueur)) : std::string();
}

char* Mot::DonneEntreeDictionnaire(char* tampon, int32_t capacite, uint16_t* categorie, int32_t* attribut,
                                   int32_t* noLexie)
{
    if (categorie != nullptr) *categorie = 0;
    if (attribut != nullptr) *attribut = 0;
    int32_t no = DonneNoLexie();
    if (noLexie != nullptr) *noLexie = no;
    if (tampon == nullptr || capacite <= 0) return nullptr;
    tampon[0] = 0;
    char forme[kTailleTamponTexte];
    if (no < 0 || ADrapeauMorpho0()) {
        const char* canonique = DonneFormeCanonique(0, forme);
        const std::string texte = std::string("(AAA00) ") + (canonique != nullptr ? canonique : "");
        return CopieEntiere(texte.data(), texte.size(), tampon, capacite);
    }
    Mot* r = DonneMotDeTrait45();
    if (attribut != nullptr) *attribut = r->DonneAttributLexieC();
    no = r->DonneNoLexie();
    if (noLexie != nullptr) *noLexie = no;
    if (categorie != nullptr) *categorie = r->DonneCategorieAffichage();
    // The entry is known by its lemma.
    const char* lemme = r->DonneFormeCanonique(0, forme);
    return CopieEntiere(lemme, lemme != nullptr ? strnlen(lemme, sizeof forme) : 0, tampon, capacite);
}

char* Mot::DonneLemmeAffichage(char* tampon, int32_t capacite, uint16_t variante, int mode, bool drapeau)
{
    if (tampon == nullptr || capacite <= 0) return nullptr;
    tampon[0] = 0;
    Lexie* lexie = DonneLexieLecture();
    const bool t459 = ATrait(459);
    const bool t460 = ATrait(460);
    const int trait = mode == 2 && t460 ? 460 : t459 ? 459 : 0;
    char texte[kTailleTamponTexte];
    if (trait != 0) {
        if (lexie == nullptr) return tampon;
        texte[0] = 0;
        lexie->DonneTexteTraitCopie(trait, 0, nullptr, texte, sizeof texte);
        // The styled text without its style marks (byte 11 and the letter
        // after it).
        std::string plat;
        for (const char* p = texte; *p != 0; ++p) {
            if (*p == kSeparateurTexte) {
                if (p[1] == 0) break;
                ++p;
                continue;
            }
            plat += *p;
        }
        return CopieEntiere(plat.data(), plat.size(), tampon, capacite);
    }
    const char* canonique = drapeau ? DonneFormeCanonique2(variante, texte) : DonneFormeCanonique(variante, texte);
    std::string lemme = canonique != nullptr ? canonique : "";
    if (!t460) {
        const char* prefixe = DonneComplementForme();
        const char* suffixe = DonneInsertion();
        if (prefixe != nullptr) lemme.insert(0, prefixe);
        if (suffixe != nullptr && suffixe[0] != 0) lemme += std::string(" ") + suffixe;
    }
    return CopieEntiere(lemme.data(), lemme.size(), tampon, capacite);
}
