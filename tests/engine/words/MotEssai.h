#pragma once
// Fixtures of the word-reading tests: a lexeme record whose traits, senses,
// category and lexeme number the test gives, and an analyser that answers
// what a reading asks of it while it is initialised.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesAnalexMot.h"
#include "settings/_Reglages.h"

inline TraitLexie T(uint16_t code, int32_t valeur = 0)
{
    return TraitLexie{0, code, valeur, 255};
}

// A reading of class Base whose gender, number, person, mood and tense
// masks the test gives (the current moods too, which Mot::EstVerbeFini
// reads).
template <class Base>
class MasquesEssai : public Base {
public:
    uint16_t DonneGenre() const override { return genre; }
    uint16_t DonneNombre() const override { return nombre; }
    uint16_t DonnePersonnes() const override { return personnes; }
    uint16_t DonneModes() const override { return modes; }
    uint16_t DonneModesCourants() const override { return modes; }
    uint16_t DonneTemps() const override { return temps; }
    uint16_t genre = 0, nombre = 0, personnes = 0, modes = 0, temps = 0;
};

// A sense-qualified semantic trait: class 0 for an unqualified one.
inline SememeLexie S(int16_t classe, uint16_t trait)
{
    return SememeLexie{classe, trait, 0, 255, 0, 0};
}

// A record whose arrays the test gives; it lives as long as the test's
// variable (records are not freed by their pool).
class LexieEssaiMot : public Lexie {
public:
    LexieEssaiMot(Tas* tas, uint16_t categorie, std::vector<TraitLexie> traits = {},
                  std::vector<SememeLexie> sememes = {}, int32_t noLexie = 7)
        : mesT(std::move(traits)), mesS(std::move(sememes))
    {
        mesT.push_back(TraitLexie{0, 0, 0, 0});
        mesTraits = mesT.data();
        monNbTraits = static_cast<int32_t>(mesT.size());
        mesS.push_back(SememeLexie{});
        mesSememes = mesS.data();
        monNbSememes = static_cast<int32_t>(mesS.size());
        maCategorie = categorie;
        monNoLexie = noLexie;
        monTas = tas;
    }
    bool ADrapeau() const override { return drapeau; }
    void MetsAnalex(ServicesAnalexLexie* analex) { monAnalex = analex; }
    void MetsValeurEntierA(int code, int32_t v) { mesValeurs255[code - 255] = v; }

    bool drapeau = false;
    std::vector<TraitLexie> mesT;
    std::vector<SememeLexie> mesS;
};

// A record whose raw trait texts the test gives (the lexeme formats them as
// the mode of the question asks), and its lemma when the test gives one.
class LexieTextesEssai : public LexieEssaiMot {
public:
    using LexieEssaiMot::LexieEssaiMot;
    LexieTextesEssai(const LexieTextesEssai&) = delete;
    LexieTextesEssai& operator=(const LexieTextesEssai&) = delete;
    void MetsLemme(const char* lemme)
    {
        monLemme = lemme;
        maForme = monLemme.data();
        maLongueurForme = static_cast<int>(monLemme.size());
    }
    int DonneTexteTraitBrut(int code, int, char* dest, int capacite, bool* marque) override
    {
        if (marque != nullptr) *marque = false;
        const auto it = textes.find(code);
        const std::string t = it != textes.end() ? it->second : std::string();
        const auto n = std::min<size_t>(t.size(), static_cast<size_t>(capacite - 1));
        std::memcpy(dest, t.data(), n);
        dest[n] = 0;
        return static_cast<int>(n);
    }
    std::map<int, std::string> textes;

private:
    std::string monLemme;
};

// The analyser: one pool for everything, a text whose first token may begin
// with a capital, form codes 2 and 1, case mode 3.
class AnalexEssaiMot : public ServicesAnalexLexie, public ServicesAnalexMot {
public:
    Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
    void AttacheAPremiereListe(Mot*, Mot*) override {}
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
    Dico* DonneDico() override { return nullptr; }
    Tas* DonneTas() override { return &monTas; }
    Tas* DonneTasMots() override { return &monTas; }

    bool EstSansTexte() const override { return sansTexte; }
    bool JetonCommenceParMajuscule(int32_t jeton) const override { return jeton == 0 && majuscule; }
    void DonneCodesForme(int32_t jeton, uint8_t& codeA, uint8_t& codeB) const override
    {
        dernierJeton = jeton;
        codeA = 2;
        codeB = 1;
    }
    uint8_t DonneCasse(int32_t, int32_t) const override { return 3; }
    int DonneMode() const override { return mode; }
    void AppliqueCasse(Mot*, bool majusculeInitiale) override { majusculeVue = majusculeInitiale; }
    void EnregistreMot(Mot* mot) override { enregistres.push_back(mot); }
    const _Reglages* DonneReglages() const override { return &reglages; }

    Tas monTas{65536, 65536};
    bool sansTexte = false;
    bool majuscule = false;
    bool majusculeVue = false;
    int mode = 0;
    mutable int32_t dernierJeton = -1;
    std::vector<Mot*> enregistres;
    _Reglages reglages;
};

// An analyser whose readings of a form come from a table (a form it lacks
// has none).
class AnalexFormesEssai : public AnalexEssaiMot {
public:
    Liste* DonneLecturesForme(const char* forme, int longueur, Tas* tas) override
    {
        const auto it = formes.find(std::string(forme, static_cast<size_t>(longueur)));
        if (it == formes.end()) return nullptr;
        auto* liste = new (tas) Liste(tas);
        for (Mot* m : it->second) liste->AjouteFin(m);
        return liste;
    }
    std::map<std::string, std::vector<Mot*>> formes;
};

// Marks 0, 2 and 4 of the marks byte (Mot::AMarque0 ...) given as bits 1, 4
// and 16.
inline void MetsMarquesEssai(Mot* mot, uint8_t marques)
{
    mot->MetsEtatBit0((marques & 1) != 0);
    mot->MetsEtatBit2((marques & 4) != 0);
    mot->MetsEtatBit4((marques & 16) != 0);
}

// A reading of the record, initialised with the written form (the folded form
// is the same) and the distance.
inline Mot* NouveauMot(Tas& tas, Lexie& lexie, const char* forme = "mot", int32_t ecart = 0, int32_t debut = 0,
                       int32_t fin = 1)
{
    Mot* mot = new (&tas) Mot();
    mot->Initialise(debut, fin, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), ecart,
                    &lexie);
    return mot;
}
