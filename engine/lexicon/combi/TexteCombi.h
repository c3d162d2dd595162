#pragma once
// A combination record written out as the French word group the
// combinations dictionary lists: each word in its form, with its
// determiner, negation, pronouns and coordination words, elided and
// contracted. Texts are built in 8-bit Mac Roman and handed out as UniChaine.

#include <cstdint>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"

class Mot;
class Tas;

namespace combi2 {

class Combi;

struct OptionsTexteCombi {
    Tas* tas = nullptr;               // where words are built
    Mot* mot = nullptr;               // the looked-up word (may be null)
    const int16_t* groupe = nullptr;  // the selected group code (may be null)
    bool manque = false;              // out: a form was missing
    bool structure = false;           // display order for the selected group
    bool balises = false;             // wrap the words of `mots` in a word tag
    std::vector<Mot*> mots;
};

// The text of a record; outside the structured mode the record's text
// string follows after a blank when it is not empty.
UniChaine TexteCombi(Combi& combi, OptionsTexteCombi& options);
// The same in 8-bit.
std::string TexteCombiOctets(Combi& combi, OptionsTexteCombi& options);
// The plain text, made once per record.
const UniChaine& TexteSimpleCombi(Combi& combi, Tas* tas, Mot* mot);
// The display text for a selected group, remade when the group changes.
const UniChaine& TexteAfficheCombi(Combi& combi, Tas* tas, Mot* mot, int16_t groupe);

// A text prefixed with the usage label of the marks ("Fam.", or "Très fam."
// for the mark 0x80, which wins) and a blank; empty without such a mark.
std::string LibelleUsage(const Mot* mot, const std::string& marques, const std::string& texte);

}  // namespace combi2
