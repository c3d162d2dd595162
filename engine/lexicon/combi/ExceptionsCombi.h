#pragma once
// The exceptions of a combinations data set: lexeme and record numbers of
// that data set that the engine treats apart. They ship with the data in the
// text file "Combi.exceptions" of the "Combinatoire2" folder; a data set
// without the file has none.
//
// One entry per line, a key then one or two decimal numbers; blank lines and
// lines starting with '#' are skipped, and so is any line that does not
// read as an entry:
//   sans-exemples L            the word L shows no example sentence
//   trois-exemples L           the word L announces 3 example sentences
//   non-combinable L           a word of category 129 and lexeme L is no
//                              candidate for a combination lookup
//   dependant-exclu L          a pair whose dependent is L never matches
//   combi-exclue R             record R never matches a pair
//   plancher R S               a pair that matches record R scores at least S
//   verbe-sujet-secondaire L   the verb L shows its subject link only when
//                              it has no other link

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace combi2 {

class ExceptionsCombi {
public:
    // Reads the file at the path; a missing file leaves the table empty.
    void Lis(const std::string& chemin);
    // Reads the entries of a text.
    void LisTexte(const std::string& texte);

    bool EstLexieSansExemples(uint32_t l) const { return mesSansExemples.count(l) != 0; }
    bool EstLexieTroisExemples(uint32_t l) const { return mesTroisExemples.count(l) != 0; }
    bool EstLexieNonCombinable(uint32_t l) const { return mesNonCombinables.count(l) != 0; }
    bool EstDependantExclu(uint32_t l) const { return mesDependantsExclus.count(l) != 0; }
    bool EstCombiExclue(int32_t r) const { return mesCombisExclues.count(r) != 0; }
    bool EstVerbeSujetSecondaire(uint32_t l) const { return mesVerbesSujetSecondaire.count(l) != 0; }
    // The floor of a record's score; 0 when none.
    float DonnePlancher(int32_t r) const;
    bool EstVide() const;

private:
    std::set<uint32_t> mesSansExemples, mesTroisExemples, mesNonCombinables, mesDependantsExclus,
        mesVerbesSujetSecondaire;
    std::set<int32_t> mesCombisExclues;
    std::map<int32_t, float> mesPlanchers;
};

}  // namespace combi2
