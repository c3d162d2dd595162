#pragma once
// The reviewed data of the verbs' cooccurrences: the condition sets
// (relations-cooccurrences.txt) and the constructions of the reviewed verbs
// (constructions-verbes.txt).
//
// A condition set names the relation under which a dependant attaches to the
// verb and the condition codes it is tried with, in order ("cod", relation
// 1, codes 2616 and 2384). A construction joins sets with "+", each under its
// own relation, or under another relation with "name:r" ("pron+de-inf:4");
// "sujet" is the construction of the subject alone (no set); "/n" gives its
// weight class (6 when absent). The set "libre" holds the free adverbial
// complements that every construction is also written with.
//
// A malformed line, a set or a verb given twice, an unknown set, a relation
// outside 1 to 15 (6, 12 and 13 are the free complements'), two sets under
// one relation in a construction, a construction given twice to a verb or a
// weight class outside 1 to 7 stops the reading with ErreurSourceLexique
// ("file:line: reason").

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct EnsembleCooc {
    std::string nom;  // UTF-8
    int relation = 0;
    std::vector<uint16_t> codes;  // tried in this order
    int ligne = 0;
};

// A construction: its sets by relation (ascending), and its weight class.
struct ConstructionCooc {
    std::vector<std::pair<int, const EnsembleCooc*>> parties;
    int classe = 6;

    // The name of the sets, joined by "+" in relation order ("sujet" for
    // none), each with ":r" when it is not under its own relation.
    std::string Nom() const;
    bool MemesParties(const ConstructionCooc& autre) const { return parties == autre.parties; }
};

// A line of constructions-verbes.txt.
struct VerbeRevise {
    std::string lemme;      // Mac Roman
    std::string lemmeUtf8;  // as the file writes it
    // True: the constructions are added to what the tags give (a line whose
    // second field is "+"); false: they replace it.
    bool ajout = false;
    std::vector<ConstructionCooc> constructions;
    int ligne = 0;
};

class ConstructionsCooc {
public:
    static constexpr const char* kFichierEnsembles = "relations-cooccurrences.txt";
    static constexpr const char* kFichierVerbes = "constructions-verbes.txt";
    static constexpr const char* kLibre = "libre";
    static constexpr const char* kSujet = "sujet";
    static constexpr int kClasseParDefaut = 6;

    // Both files of the folder.
    void Lis(const std::string& dossier);
    void LisEnsembles(const std::string& chemin);
    // After LisEnsembles.
    void LisVerbes(const std::string& chemin);

    // The set of that name, null when none.
    const EnsembleCooc* Cherche(const std::string& nom) const;
    // The free complements' set (present once the sets are read).
    const EnsembleCooc& Libre() const { return *monLibre; }
    const std::vector<VerbeRevise>& DonneVerbes() const { return mesVerbes; }
    const std::string& DonneCheminVerbes() const { return monCheminVerbes; }

    // The construction of one text ("cod+à/5"); throws ErreurSourceLexique
    // naming the file and line on a fault.
    ConstructionCooc LisConstruction(const std::string& texte, const std::string& chemin, int ligne) const;

private:
    std::map<std::string, EnsembleCooc> mesEnsembles;
    const EnsembleCooc* monLibre = nullptr;
    std::vector<VerbeRevise> mesVerbes;
    std::string monCheminVerbes;
};
