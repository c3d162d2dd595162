#include "engine/predicates/AccordEpitheteApresNom.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/predicates/LecturesEcrites.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/donnees/MessagesFormesVerbalesConfondues.h"

using namespace lectures_ecrites;

namespace {

// One value of a mask of gender or number (1 or 2), 0 when it tells both
// or none.
uint16_t Unique(uint16_t masque)
{
    masque &= 3;
    return masque == 1 || masque == 2 ? masque : 0;
}

// The common value of the readings' masks (`f` reads it), 0 when they
// tell none or differ.
template <class F>
uint16_t ValeurCommune(const std::vector<Mot*>& lectures, F&& f)
{
    uint16_t valeur = 0;
    for (std::size_t i = 0; i < lectures.size(); ++i) {
        const uint16_t v = Unique(f(lectures[i]));
        if (v == 0 || (i > 0 && v != valeur)) return 0;
        valeur = v;
    }
    return valeur;
}

// The written readings of a list, ending at the token that gives it.
std::vector<Mot*> Ecrites(Liste* liste)
{
    std::vector<Mot*> lectures;
    ExisteDans(liste, [&](Mot* m) {
        if (EstEcrite(m)) lectures.push_back(m);
        return false;
    });
    return lectures;
}

bool EstPreposition(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c >= 4 && c <= 9) || c == 43;
}

// The noun's readings at `lectures`: every one a common noun or a verb
// form, all starting at one token, and a noun among them; `debut` gets
// that token. Its nouns' number (one only), else 0.
uint16_t NombreDuNom(const std::vector<Mot*>& lectures, int32_t& debut, std::vector<Mot*>& noms)
{
    noms.clear();
    debut = -1;
    for (Mot* m : lectures) {
        if (debut >= 0 && m->DonneDebut() != debut) return 0;
        debut = m->DonneDebut();
        if (m->DonneCategorie() == kNom)
            noms.push_back(m);
        else if (!m->EstFormeVerbale() || EstParticipe(m))
            return 0;
    }
    if (noms.empty()) return 0;
    return ValeurCommune(noms, [](const Mot* m) { return m->DonneNombre(); });
}

// Whether the word before the determiner, at `lectures`, leaves the group
// one of its own: none of its readings a noun, a name, an adjective, a
// participle, «de», «et», «ou», «ni».
bool OuvreUnGroupe(const std::vector<Mot*>& lectures)
{
    for (const Mot* m : lectures) {
        const uint16_t c = m->DonneCategorie();
        if (c == kNom || c == kNomPropre || c == kAdjectif || EstParticipe(m) || m->EstLexie(lexie::de)) return false;
        const char* f = m->DonneFormeTexte(nullptr, 0);
        if (f != nullptr && (std::strcmp(f, "et") == 0 || std::strcmp(f, "ou") == 0 || std::strcmp(f, "ni") == 0 ||
                             std::strcmp(f, "de") == 0 || std::strcmp(f, "d'") == 0 || std::strcmp(f, "d\xD5") == 0))
            return false;
    }
    return true;
}

// «seul» and «prêt», in any gender and number: adjectives that may
// qualify the subject from after the object («il fait les choses seul»).
bool QualifieLeSujet(const char* forme)
{
    static constexpr const char* kFormes[] = {"seul",    "seule",    "seuls",    "seules",
                                              "pr\x90t", "pr\x90te", "pr\x90ts", "pr\x90tes"};
    if (forme == nullptr) return false;
    for (const char* f : kFormes)
        if (std::strcmp(forme, f) == 0) return true;
    return false;
}

// Whether the word after the noun may be a noun in apposition or a
// compound that keeps its own number, rather than an epithet: a word that
// also reads as a noun and ends in «-eur» («l’interface utilisateur», «les
// comptes utilisateur», «le mode serveur»), or a word with a hyphen («un
// système multi-utilisateurs», «un outil anti-virus»).
bool EnApposition(const char* forme, bool nomAussi)
{
    if (forme == nullptr) return true;
    if (std::strchr(forme, '-') != nullptr) return true;
    const std::size_t n = std::strlen(forme);
    return nomAussi && n >= 3 && std::strcmp(forme + n - 3, "eur") == 0;
}

// Whether the word after the adjective at `t` makes a whole with it that
// may stay invariable: «et» or «ou» («des drapeaux bleu et blanc», each
// both colours), or a word that reads as a noun or an adjective and not
// as a preposition («des chemises vert bouteille», «des yeux bleu
// clair»; «dans» also reads as a noun in the lexicon).
bool SuiviDeSonComplement(Analex& analex, int32_t t)
{
    if (t + 1 >= analex.DonneNbJetons()) return false;
    bool lu = false;
    bool autre = false;
    bool coordination = false;
    ExisteDans(analex.DonneMotsParDebut(t + 1), [&](Mot* m) {
        if (!EstEcrite(m)) return false;
        const char* f = m->DonneFormeTexte(nullptr, 0);
        if (f != nullptr && (std::strcmp(f, "et") == 0 || std::strcmp(f, "ou") == 0)) coordination = true;
        const uint16_t c = m->DonneCategorie();
        if (c == kNom || c == kAdjectif) lu = true;
        if (EstPreposition(m)) autre = true;
        return false;
    });
    return coordination || (lu && !autre);
}

}  // namespace

// The design: at each token, the readings as written (no variant) are
// adjectives, or participles of one verb, and nouns, all of one number,
// the adjectives of one gender or none; the readings that end right before are those of one common noun
// (NombreDuNom) after a determiner that admits its number, and the word
// before the determiner opens a group of its own (OuvreUnGroupe). Where
// the adjective's number or gender is not the noun's, the adjective in
// the noun's gender (the adjective's own where the noun tells none) and
// number, as the lexicon inflects it, is added with its detection and
// kept as the token's reading (Mot::MetsFormeGouvernee).
void RetientAccordEpitheteApresNom(Analex& analex)
{
    LecturesDuJeton lectures;
    std::vector<Mot*> noms;
    PourChaqueJetonSansMajuscule(analex, [&](int32_t t) {
        LisLecturesDuJeton(analex, t, true, lectures);
        if (lectures.ecrites.empty()) return;
        // A recovery's second look brings the readings as written back
        // beside the variant kept on the first: they go again.
        for (Mot* v : lectures.variantes)
            if (v->EstFormeGouvernee() && v->DonneCategorie() == kAdjectif) {
                for (Mot* m : lectures.ecrites) analex.EcarteLecture(m, 1);
                return;
            }
        if (!lectures.variantes.empty()) return;
        // Adjectives, and participles that are no finite form, of one
        // verb; the adjective reading is the one inflected where there is
        // one.
        Mot* adjectif = nullptr;
        Mot* verbe = nullptr;
        bool nomAussi = false;
        for (Mot* m : lectures.ecrites) {
            if (m->DonneCategorie() == kAdjectif) {
                if (adjectif == nullptr) adjectif = m;
                continue;
            }
            // The lexicon gives many adjectives a noun's reading too
            // («relatif», «physique»); it shares their number below.
            if (m->DonneCategorie() == kNom) {
                nomAussi = true;
                continue;
            }
            if (!EstParticipe(m) || (m->DonneModes() & kModesFinis) != 0 || m->EstLexie(lexie::etre) ||
                m->EstLexie(lexie::avoir) || (verbe != nullptr && Infinitif(verbe) != Infinitif(m)))
                return;
            verbe = m;
        }
        if (adjectif == nullptr) adjectif = verbe;
        if (adjectif == nullptr || QualifieLeSujet(adjectif->DonneFormeTexte(nullptr, 0)) ||
            EnApposition(adjectif->DonneFormeTexte(nullptr, 0), nomAussi))
            return;
        if (SuiviDeSonComplement(analex, t)) return;
        const uint16_t nombreAdj = ValeurCommune(lectures.ecrites, [](const Mot* m) { return m->DonneNombre(); });
        if (nombreAdj == 0) return;
        std::vector<Mot*> adjectifs;
        for (Mot* m : lectures.ecrites)
            if (m->DonneCategorie() != kNom) adjectifs.push_back(m);
        const uint16_t genreAdj = ValeurCommune(adjectifs, [](const Mot* m) { return m->DonneGenre(); });

        int32_t debutNom = -1;
        const uint16_t nombreNom = NombreDuNom(Ecrites(analex.DonneMotsParFin(t)), debutNom, noms);
        if (nombreNom == 0 || debutNom <= 0) return;
        const uint16_t genreNom = ValeurCommune(noms, [](const Mot* m) { return m->DonneGenre(); });
        const std::vector<Mot*> determinants = Ecrites(analex.DonneMotsParFin(debutNom));
        if (determinants.empty()) return;
        int32_t debutDet = -1;
        for (const Mot* m : determinants) {
            if (m->DonneCategorie() == kDeterminant) {
                if ((m->DonneNombre() & nombreNom) == 0) return;
                debutDet = m->DonneDebut();
            } else if (!EstPreposition(m)) {
                return;
            }
        }
        if (debutDet < 0) return;
        if (debutDet > 0 && !OuvreUnGroupe(Ecrites(analex.DonneMotsParFin(debutDet)))) return;
        const bool autreNombre = nombreAdj != nombreNom;
        const bool autreGenre = genreNom != 0 && genreAdj != 0 && genreNom != genreAdj;
        if (!autreNombre && !autreGenre) return;

        const uint16_t genre = genreNom != 0 ? genreNom : (genreAdj != 0 ? genreAdj : 1);
        char forme[Mot::kTailleTamponTexte] = {};
        int32_t n = 0;
        if (adjectif->DonneCategorie() != kAdjectif) {
            adjectif->DonneFormeConjuguee(forme, &n, kModeParticipePasse, 0, 0, genre, nombreNom, -1, 0);
        } else {
            adjectif->DonneFormeFlechieNominale(0, genre, nombreNom, 0, 0x800, forme);
            const char* barre = std::strchr(forme, '/');
            n = static_cast<int32_t>(barre != nullptr ? barre - forme : std::strlen(forme));
        }
        if (n <= 0 || n >= static_cast<int32_t>(sizeof forme)) return;
        forme[n] = 0;
        const char* ecrite = adjectif->DonneFormeTexte(nullptr, 0);
        if (ecrite != nullptr && std::strcmp(ecrite, forme) == 0) return;
        Mot* variante = analex.AjouteVarianteMorpho(adjectif, forme, forme, n, adjectif->DonneCategorie(),
                                                    adjectif->DonneModes(), 0, 0, genre, nombreNom, 3, 85);
        if (variante == nullptr) return;
        typContexte c;
        ComposeEpitheteApresSonNom(c, kReferenceMotDetection, noms.front());
        Signale(variante, kEpitheteApresSonNom, c);
        for (Mot* m : lectures.ecrites) analex.EcarteLecture(m, 1);
        variante->MetsFormeGouvernee(true);
    });
}
