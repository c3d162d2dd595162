#pragma once
// Conjugation data of the compiled lexicon: every verb is split into stems,
// each form being a stem followed by one of the engine's 118 verb ending
// names (ending class = the name's index + 5; a form that no stem of the verb
// can take with a named ending stays whole, with the empty ending, class 41).
// Each stem has a model: the list of its ending classes with the form codes
// each class stands for. Equal lists share one model number.
//
// Model numbers (10 bits): 374, 490, 634 and 725 for the four models used by
// the most stems; 28 to 77 for the personal-dictionary models, each the union
// of the stems' lists of its model verb (see modeles-personnels.txt); the
// others from 78 up, in the order of the lexemes. The paradigm tables hold
// one bit set per distinct set of codes (at most 255) and one pair list per
// model (at most 1,024 models, classes up to 127). A limit exceeded throws
// std::length_error naming the verb.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/generateur/LexiqueSource.h"

inline constexpr int kClasseTerminaisonVide = 41;  // the empty ending's index (36) + 5
inline constexpr int kDecalageClasses = 5;         // classes 0 to 4 are the shared lists
inline constexpr int kNbModelesMax = 1024;
inline constexpr int kNbEnsemblesMax = 255;
inline constexpr int kModelesFrequents[4] = {374, 490, 634, 725};
inline constexpr int kPremierModeleLibre = 78;

using ListeClasses = std::map<int, CodesVerbaux>;  // ending class -> form codes

struct RadicalVerbe {
    std::string radical;  // Mac Roman
    ListeClasses classes;
    int modele = 0;  // set by NumeroteModeles
};

struct VerbeCompile {
    const LexemeSource* source = nullptr;
    std::vector<RadicalVerbe> radicaux;  // the main stem first
    int nbFormesEntieres = 0;            // forms kept whole (class 41)
};

struct ModelePersonnel {
    int numero = 0;
    std::string verbe;  // Mac Roman model verb, or the ending after "*"
    bool parFinale = false;
    const VerbeCompile* trouve = nullptr;  // null when the lexicon has none
};

class AnalyseurVerbes {
public:
    // The ending class of a tail (Mac Roman), -1 when it is no ending name.
    static int ClasseDeTerminaison(const std::string& terminaison);
    // The ending name of a class ("" for class 41).
    static std::string NomDeClasse(int classe);

    // Splits a verb into stems.
    static VerbeCompile Decoupe(const LexemeSource& verbe);

    // Reads the personal models' file (number, verb or "*ending").
    void LisModelesPersonnels(const std::string& chemin);

    // Splits every verb of the lexicon, numbers the models and builds the
    // paradigm tables.
    void Analyse(const LexiqueSource& lexique);

    const std::vector<VerbeCompile>& DonneVerbes() const { return mesVerbes; }
    const VerbeCompile* Cherche(const LexemeSource* source) const;
    const TablesParadigmes& DonneTables() const { return *mesTables; }
    const std::vector<ModelePersonnel>& DonneModelesPersonnels() const { return mesPersonnels; }
    int DonneNbModeles() const { return monNbModeles; }
    int DonneNbEnsembles() const { return monNbEnsembles; }
    // Index 1 to 4 of a frequent model, 0 for the others.
    static int IndexModele(int modele);
    // The class list of a model number (null when unknown).
    const ListeClasses* DonneListe(int modele) const;

private:
    void NumeroteModeles();
    int NumeroEnsemble(const CodesVerbaux& codes, const std::string& verbe);

    std::vector<VerbeCompile> mesVerbes;
    std::map<const LexemeSource*, std::size_t> monIndex;
    std::vector<ModelePersonnel> mesPersonnels;
    std::map<int, ListeClasses> mesListes;    // model number -> list
    std::map<std::string, int> mesEnsembles;  // codes as a string of 0/1 -> set number
    std::unique_ptr<TablesParadigmes> mesTables = std::make_unique<TablesParadigmes>();
    int monNbModeles = 0;
    int monNbEnsembles = 0;
};
