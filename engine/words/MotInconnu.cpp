// Readings of words missing from the lexicon, and proper nouns joined from
// runs of capitalised words.
#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/DevinetteVerbes.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/typContexte.h"
#include "settings/_Reglages.h"

namespace {

constexpr int32_t kLongueurMaxInconnu = 200;
constexpr uint16_t kNomPropre = 68;
constexpr uint16_t kVerbe = 151;

struct ClasseInconnu {
    uint16_t categorie;
    uint16_t noDetection;
    const char* nom;
    int devantVoyelle;
    int autrement;
};

constexpr ClasseInconnu kClasses[] = {
    {51, 314, "adjectif", 9, 10},    {35, 315, "adverbe", 11, 12}, {45, 316, "nom commun", 13, 14},
    {68, 317, "nom propre", 15, 16}, {151, 318, "verbe", 17, 17},
};

const ClasseInconnu* Classe(uint16_t categorie)
{
    for (const ClasseInconnu& c : kClasses)
        if (c.categorie == categorie) return &c;
    return nullptr;
}

bool CommenceParVoyelleOuH(const char* forme)
{
    const char c = forme[0];
    const unsigned char k = ClasseCar(c);
    return k == kClasseMinVoyelle || k == kClasseMajVoyelle || c == 'h' || c == 'H';
}

// The fixed reading of a guessed verb, by the group of its ending rule.
int ClasseVerbe(const LemmeDevine* devinette)
{
    if (devinette == nullptr) return 17;
    switch (devinette->maRegle.groupe) {
        case 1: return 17;
        case 4: return 19;
        default: return 18;
    }
}

bool EstApostrophe(char c)
{
    return c == '\'' || c == '`' || c == '\xAB' || c == '\xD4' || c == '\xD5';
}

// A reading's form for a join: the form asked, else its written form.
const char* FormePour(const char* demandee, const Mot* mot)
{
    if (demandee != nullptr && demandee[0] != 0) return demandee;
    const char* f = mot->DonneForme();
    return f != nullptr ? f : "";
}

// Appends a reading's form to a joined form, with the separator that the
// reading asks for.
void Joins(std::string& joint, const char* forme, const Mot* mot, bool premier)
{
    if (!premier) {
        if (mot->AEtatBit4())
            joint += '-';
        else if (joint.empty() || !EstApostrophe(joint.back()))
            joint += ' ';
    }
    joint += forme;
}

}  // namespace

Mot* Analex::CreeMotInconnu(const char* forme, const char* formeMinuscule, int32_t longueur, int32_t debut, int32_t fin,
                            uint16_t categorie, uint8_t poids, bool drapeauLecture2, const LemmeDevine* devinette,
                            bool signale)
{
    if (forme == nullptr || formeMinuscule == nullptr || longueur < 0 || longueur >= kLongueurMaxInconnu)
        return nullptr;
    Tas* tas = monTasCourant != nullptr ? monTasCourant : monTasPhrase;
    if (tas == nullptr) return nullptr;
    char* ecrite = tas->CopieChaine(forme, static_cast<uint64_t>(longueur));
    char* pliee = tas->CopieChaine(formeMinuscule, static_cast<uint64_t>(longueur));

    // The class cloned: by category and initial.
    const ClasseInconnu* classe = Classe(categorie);
    int numero = 0;
    if (categorie == kVerbe) {
        numero = ClasseVerbe(devinette);
    } else if (classe != nullptr) {
        numero = CommenceParVoyelleOuH(pliee) ? classe->devantVoyelle : classe->autrement;
        if (categorie == kNomPropre) {
            int tirets = 0;
            for (int32_t i = 0; i < longueur; ++i) tirets += pliee[i] == '-' ? 1 : 0;
            if (tirets >= 2) numero = 20;
        }
    }
    Mot* mot = DonneMotEternel(numero, tas);
    if (mot == nullptr) return nullptr;
    mot->MetsCategorie(categorie);
    mot->MetsDebut(debut);
    mot->MetsFin(fin);
    mot->MetsFormes(ecrite, pliee, longueur);
    mot->MetsFormesInitiales(ecrite, pliee, longueur);
    mot->MetsFormeLexie(ecrite, longueur);
    uint8_t codeA = 0;
    uint8_t codeB = 0;
    if (!EstSansTexte() && fin > 0) DonneCodesForme(fin - 1, codeA, codeB);
    mot->MetsCodesForme(codeA, codeB);
    mot->MetsGenreCourant(3);
    mot->MetsNombreCourant(3);

    // A verb takes the guess's morphology and form variant; its lemma is
    // the stem with the guess's replacement ending.
    const bool verbe = categorie == kVerbe && devinette != nullptr;
    const uint8_t modes = verbe ? devinette->maRegle.modes : 0;
    if (verbe) {
        if ((modes & kModeInfinitif) != 0)
            mot->MetsMorphoVerbe(kModeInfinitif, kTempsPresent, 0);
        else
            mot->MetsMorphoVerbe(modes, devinette->maRegle.temps, devinette->maRegle.personnes);
        if (!devinette->monPremierDrapeau) mot->ChoisisVariante4096();
        if (!devinette->monSecondDrapeau) mot->ChoisisVariante64();
        std::string lemme(
            pliee, static_cast<std::size_t>(devinette->maLongueurRadical > 0 && devinette->maLongueurRadical <= longueur
                                                ? devinette->maLongueurRadical
                                                : longueur));
        if (devinette->monAlternance) {
            const auto n = static_cast<std::size_t>(devinette->monNbARemplacer);
            lemme.resize(n <= lemme.size() ? lemme.size() - n : 0);
        }
        const std::size_t garde = static_cast<std::size_t>(devinette->monNbGardes);
        if (devinette->monAlternance && garde < sizeof(devinette->monTexte)) lemme.append(devinette->monTexte, garde);
        mot->MetsFormeLexie(tas->CopieChaine(lemme.data(), lemme.size()), static_cast<int32_t>(lemme.size()));
    }
    mot->MetsDrapeauMorpho0(true);
    mot->MetsPoids(poids);
    mot->MetsDrapeauLecture2(drapeauLecture2);
    mot->MetsEcart(1);
    const uint8_t casse = EstSansTexte() ? 1 : DonneCasseJetons(debut, fin);
    mot->MetsCasse(casse);
    ::AppliqueCasse(casse, false, false, mot);

    const _Reglages* reglages = DonneReglages();
    if (categorie == kNomPropre) {
        mot->MetsMajusculeInitiale(true);
        if (reglages == nullptr || reglages->majuscules.alerterMotsInconnus == 0) {
            FiltreLecture(mot);
            return mot;
        }
    }
    if (signale && classe != nullptr) {
        const bool dicoPerso = reglages != nullptr && reglages->majuscules.proposerDicoPerso != 0;
        typContexte c;
        c.AjouteMot(mot, 131);
        c.AjouteTexte(" semble ici être un "_mr);
        c.AjouteTexte(classe->nom);
        c.AjouteTexte(", mais il ne figure pas au dictionnaire.");
        if (dicoPerso) c.AjouteTexte(" Si c’est bien le mot voulu, ajoutez-le à votre dictionnaire personnel."_mr);
        mot->SignaleDetectionListe0(52, categorie == kNomPropre ? 1 : 2, classe->noDetection, &c, dicoPerso ? 316 : 123,
                                    1, 0);
    }
    if (verbe && (modes & kModeInfinitif) != 0) {
        // The other moods of the guess, its participle and past participle.
        if ((modes & ~kModeInfinitif) != 0) {
            mot->MetsDrapeauMorpho3(true);
            Mot* autres = mot->CopieDans(true, tas, this, false, false);
            if (autres != nullptr) {
                autres->MetsMorphoVerbe(modes & ~kModeInfinitif, devinette->maRegle.temps,
                                        devinette->maRegle.personnes);
                autres->MetsCategorie(kVerbe);
                FiltreLecture(autres);
            }
        }
        if ((modes & kModeParticipePasse) != 0) {
            Mot* participe = mot->CopieDans(true, tas, this, false, false);
            if (participe != nullptr) {
                participe->MetsMorphoVerbe(1, 1, 1);
                participe->MetsCategorie(kVerbe);
                const char derniere = longueur > 0 ? pliee[longueur - 1] : 0;
                if (derniere == '\x8E')
                    participe->ChoisisVariante4096();
                else if (derniere == '\x8F')
                    participe->ChoisisVariante64();
                FiltreLecture(participe);
            }
            Mot* passe = mot->CopieDans(true, tas, this, false, false);
            if (passe != nullptr) {
                passe->MetsCategorie(208);
                FiltreLecture(passe);
            }
        }
    }
    FiltreLecture(mot);
    return mot;
}

Mot* Analex::JoinsNomPropre(const std::vector<Mot*>& mots, int score, bool signale)
{
    if (mots.empty() || mots.front() == nullptr || mots.back() == nullptr) return nullptr;
    std::string ecrite;
    std::string texte;
    const std::size_t limite = 100 * mots.size();
    char tampon[Mot::kTailleTamponTexte];
    bool premier = true;
    for (Mot* m : mots) {
        if (m == nullptr) return nullptr;
        tampon[0] = 0;
        Joins(ecrite, FormePour(m->DonneFormeInitiale(tampon, sizeof(tampon)), m), m, premier);
        tampon[0] = 0;
        Joins(texte, FormePour(m->DonneFormeTexte(tampon, sizeof(tampon)), m), m, premier);
        premier = false;
        if (ecrite.size() >= limite || texte.size() >= limite) return nullptr;
    }
    const int32_t debut = mots.front()->DonneDebut();
    const int32_t fin = mots.back()->DonneFin();
    const bool egal = EgaleTexteJetons(ecrite.c_str(), static_cast<int32_t>(ecrite.size()), debut, fin);
    if (score < 0) score = 0;
    if (score > 100) score = 100;
    // Both forms have the length of the written one.
    texte.resize(ecrite.size(), ' ');
    Mot* mot = CreeMotInconnu(ecrite.c_str(), texte.c_str(), static_cast<int32_t>(ecrite.size()), debut, fin,
                              kNomPropre, static_cast<uint8_t>(score * 128 / 100), false, nullptr, signale && egal);
    if (mot == nullptr || egal) return mot;
    typContexte c;
    c.AjouteTexte("Ce mot semble mal écrit."_mr);
    mot->SignaleDetectionListe0(58, 2, 319, &c, 119, 2, 0);
    mot->MetsDrapeauAnalyse1(true);
    mot->MetsEcart(1);
    return mot;
}

void Analex::TraiteMotsInconnus() {}

void Analex::AjouteNomsPropresCommuns() {}
