/*
 * Gives fixed answers to code that asks about words through ServicesMotsDefinitions. A test fills
 * a MotDefinitionsFactice, passes EnMot() where a Mot* is wanted, and the installed services cast
 * the pointer back to read the fields. Nothing checks that cast, so a pointer from elsewhere must
 * not reach these services. Text answers share one bounded copy.
 */
#pragma once
// A word double for the definitions reader's tree: a record of the answers
// that the words layer would give, handed to the lexicon as an opaque Mot*,
// and the services that read them (installed for the life of the object).

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "engine/lexicon/ServicesMotsDefinitions.h"

struct MotDefinitionsFactice {
    int32_t noLexie = 0;
    bool cachees = false;
    int categorie = 45;
    bool verbe = false;
    bool verbeAParticipes = false;
    bool invariableParTrait = false;
    bool nomOuAdjectifVariable = false;
    bool elidable = false;
    int genreLexie = 0;
    int classeMorpho = 8;
    std::string lemme;
    std::string texteEcrit;
    // (gender, number) -> inflected form; form code -> verb form.
    std::map<std::pair<int, int>, std::string> flechies;
    std::map<int, std::string> verbales;

    // The result is a disguised address, not a real Mot: it may be handed around but not
    // dereferenced as one, and the record must outlive its use.
    Mot* EnMot() { return reinterpret_cast<Mot*>(this); }
};

class ServicesMotsDefinitionsFactices : public ServicesMotsDefinitions {
public:
    ServicesMotsDefinitionsFactices() { InstalleServicesMotsDefinitions(this); }
    // Null is installed, not whatever was there before, so two of these objects should not
    // overlap: the end of one would also remove the other.
    ~ServicesMotsDefinitionsFactices() override { InstalleServicesMotsDefinitions(nullptr); }

    HacheDef* DonneHacheDef(ServicesAnalex*) override { return nullptr; }
    Mot* DonneMotSubstitut(ServicesAnalex*, Tas*) override { return nullptr; }
    int32_t DonneNoLexie(const Mot* mot) override { return De(mot).noLexie; }
    uint16_t DonneMarqueLexie(const Mot*) override { return 0; }
    bool ADefinitionsCachees(const Mot* mot) override { return De(mot).cachees; }
    int DonneCategorie(const Mot* mot) override { return De(mot).categorie; }
    bool EstVerbe(const Mot* mot) override { return De(mot).verbe; }
    bool EstVerbeAParticipes(const Mot* mot) override { return De(mot).verbeAParticipes; }
    bool EstInvariableParTrait(const Mot* mot) override { return De(mot).invariableParTrait; }
    bool EstNomOuAdjectifVariable(const Mot* mot) override { return De(mot).nomOuAdjectifVariable; }
    bool EstElidable(const Mot* mot) override { return De(mot).elidable; }
    int DonneGenreLexie(const Mot* mot) override { return De(mot).genreLexie; }
    int DonneClasseMorpho(const Mot* mot) override { return De(mot).classeMorpho; }
    int DonneFormeCanonique(const Mot* mot, char* dest, int capacite) override
    {
        return Copie(De(mot).lemme, dest, capacite);
    }
    int DonneTexteEcrit(const Mot* mot, char* dest, int capacite) override
    {
        return Copie(De(mot).texteEcrit, dest, capacite);
    }
    int DonneFormeFlechie(Mot* mot, int genre, int nombre, char* dest, int capacite) override
    {
        const auto& f = De(mot).flechies;
        const auto i = f.find({genre, nombre});
        // A pair that was not recorded reads as an empty string, so the caller gets a terminated
        // empty buffer and 0, just as for a recorded empty form.
        return Copie(i != f.end() ? i->second : std::string(), dest, capacite);
    }
    // The form code alone selects the answer; the two unnamed arguments are ignored, so a test
    // cannot vary the result by them.
    int DonneFormeVerbale(Mot* mot, int forme, int, int, char* dest, int capacite) override
    {
        const auto& v = De(mot).verbales;
        const auto i = v.find(forme);
        return Copie(i != v.end() ? i->second : std::string(), dest, capacite);
    }
    bool EstGentile(const Lexie*) override { return false; }

private:
    static const MotDefinitionsFactice& De(const Mot* mot)
    {
        return *reinterpret_cast<const MotDefinitionsFactice*>(mot);
    }
    static int Copie(const std::string& texte, char* dest, int capacite)
    {
        // With no room even for the terminator, nothing is written.
        if (dest == nullptr || capacite <= 0) return 0;
        // Keeps one byte for the terminator and cuts longer text: "chevaux" with a capacity of 5
        // gives "chev" and returns 4. The result counts the bytes copied, without the terminator,
        // and does not tell that text was cut.
        const int n = std::min(static_cast<int>(texte.size()), capacite - 1);
        std::memcpy(dest, texte.data(), static_cast<size_t>(n));
        dest[n] = 0;
        return n;
    }
};
