/*
 * Fills a word-tree writer from a Hunspell dictionary and returns the tally. Affixes are read
 * before the dictionary, then each entry is converted, added as a word and expanded, with its
 * forms tied to that word's number. The same conversion test guards words and forms.
 */
#include "engine/lexicon/generateur/CompilateurAnglais.h"

#include <sstream>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/ExpanseurHunspell.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

// Compile leaves octetsFichier at 0, so its caller has to set it before printing if the size is to
// appear.
std::string BilanAnglais::Texte() const
{
    std::ostringstream o;
    o << "entries read: " << entrees << "\n"
      << "forbidden entries: " << interdites << "\n"
      << "words written: " << motsEcrits << "\n"
      << "forms written: " << formesEcrites << "\n"
      << "words skipped (not in Mac Roman): " << motsRefuses << "\n"
      << "forms skipped (not in Mac Roman): " << formesRefusees << "\n"
      << "ZaduzoduA: " << octetsFichier << " bytes\n";
    return o.str();
}

BilanAnglais CompilateurAnglais::Compile(const std::string& cheminAff, const std::string& cheminDic,
                                         EcrivainZaduzoduA& ecrivain)
{
    LecteurHunspell lecteur;
    lecteur.LisAffixes(cheminAff);
    lecteur.LisDictionnaire(cheminDic);
    ExpanseurHunspell expanseur(lecteur);
    const ConvertisseurMacRoman convertisseur;
    BilanAnglais bilan;
    const auto convertis = [&](const std::u32string& texte, std::string& sortie) {
        return convertisseur.Convertis(texte, sortie) == RefusMacRoman::aucun &&
               EcrivainZaduzoduA::EstEcrivable(sortie);
    };
    // The writer may already hold records, so the totals written are differences from these
    // starting counts.
    const std::size_t motsAvant = ecrivain.DonneNbMots();
    const std::size_t formesAvant = ecrivain.DonneNbFormes();
    const Drapeau interdit = lecteur.DonneMotInterdit();
    for (const EntreeDictionnaire& entree : lecteur.DonneEntrees()) {
        ++bilan.entrees;
        // When the affix file names no forbidden-word flag, the test is skipped and every entry
        // goes on.
        if (interdit != kAucunDrapeau && entree.ADrapeau(interdit)) {
            ++bilan.interdites;
            continue;
        }
        std::string mot;
        if (!convertis(entree.mot, mot)) {
            ++bilan.motsRefuses;
            continue;
        }
        // The word goes in first because its forms need its number. A refused form only leaves the
        // callback, and the expansion continues.
        const int numero = ecrivain.AjouteMot(mot);
        expanseur.Expanse(entree, [&](const FormeExpansee& f) {
            std::string forme;
            if (!convertis(f.forme, forme)) {
                ++bilan.formesRefusees;
                return;
            }
            ecrivain.AjouteForme(forme, numero);
        });
    }
    bilan.motsEcrits = static_cast<long>(ecrivain.DonneNbMots() - motsAvant);
    bilan.formesEcrites = static_cast<long>(ecrivain.DonneNbFormes() - formesAvant);
    return bilan;
}
