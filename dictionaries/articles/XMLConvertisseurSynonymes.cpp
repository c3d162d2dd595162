/*
 * Turns the lexicon's synonym tree into the nested levels of a synonyms generator.
 * ConvertisSynonymes fills the headword first and goes on to the notes and the tree only when
 * there is a reading. RemplisModele then builds each group recursively with ConstruisNiveau, which
 * also adds to the generator's word counts through monGenerateurSyn, so that pointer must be set
 * before any level is built. Flattening comes last, because the counts depend on the depths the
 * tree had before levels were moved.
 */
#include "dictionaries/articles/XMLConvertisseurSynonymes.h"

#include <cstring>
#include <utility>

#include "dictionaries/articles/TableMarquesUsage.h"
#include "dictionaries/articles/TableRelationsSyn.h"
#include "engine/lexicon/ArbreSyn.h"
#include "engine/lexicon/PresentationDefinitions.h"
#include "engine/words/Mot.h"

namespace {

UniChaine MacRoman(const char* texte)
{
    return texte != nullptr ? UniChaine(texte, UniChaine::kCodageMacRoman) : UniChaine();
}

// A text of the tree: plain text, its angle brackets written as text (the
// article's writer takes a "<" for markup).
UniChaine TexteArbre(const char* texte)
{
    return XMLConvertisseurOuvrage::EchappeChevrons(MacRoman(texte));
}
UniChaine A(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

}  // namespace

XMLConvertisseurSynonymes::~XMLConvertisseurSynonymes() = default;

UniChaine XMLConvertisseurSynonymes::DonneTitre(const char* titre)
{
    if (titre == nullptr) return UniChaine();
    const std::size_t n = std::strlen(titre);
    // A title of two bytes or fewer has nothing after its prefix; the length test also keeps the
    // pointer from passing the terminator. A title of five bytes keeps its last three.
    return n <= 2 ? UniChaine() : TexteArbre(titre + 2);
}

bool XMLConvertisseurSynonymes::AMots(const SensSyn& sens)
{
    for (int32_t i = 0; i < sens.nbGroupes; ++i)
        if (sens.groupes[i].nbMots > 0) return true;
    // Words at any depth count, so a sense with no words of its own still answers true when a
    // sub-sense has some. The search stops at the first word found.
    for (int32_t i = 0; i < sens.nbSousSens; ++i)
        if (AMots(sens.sousSens[i])) return true;
    return false;
}

std::unique_ptr<XMLGenerateurSynonymes> XMLConvertisseurSynonymes::ConvertisSynonymes(const ArbreSyn* arbre,
                                                                                      bool nature, const char* texteMot,
                                                                                      uint16_t categorie, Mot* mot)
{
    monTexteMot = texteMot;
    maCategorieMot = categorie;
    auto generateur = std::make_unique<XMLGenerateurSynonymes>();
    monGenerateur = generateur.get();
    monGenerateurSyn = generateur.get();
    const UniChaine texte = MacRoman(texteMot);
    generateur->maNature = nature;
    // False means no reading: the generator then holds the typed word and the nature, with no
    // notes or tree content even if a tree was given.
    if (RemplisEntree(mot, texte)) {
        RemplisNotes();
        RemplisModele(arbre, *generateur);
    }
    monGenerateurSyn = nullptr;
    monGenerateur = nullptr;
    return generateur;
}

void XMLConvertisseurSynonymes::RemplisModele(const ArbreSyn* arbre, XMLGenerateurSynonymes& generateur)
{
    if (arbre == nullptr) return;
    // This method can be called directly as well as from ConvertisSynonymes, so it installs its
    // own target for ConstruisNiveau and puts the previous pointer back at the end.
    XMLGenerateurSynonymes* avant = monGenerateurSyn;
    monGenerateurSyn = &generateur;
    for (int32_t i = 0; i < arbre->nbMarques; ++i) generateur.mesMarques.push_back(CreeMarque(arbre->marques[i]));
    for (int32_t g = 0; g < arbre->nbGroupes; ++g) {
        const GroupeSyn& groupe = arbre->groupes[g];
        bool mots = false;
        for (int32_t s = 0; s < groupe.nbSens && !mots; ++s) mots = AMots(groupe.sens[s]);
        // The test is on the whole group: one without words leaves no heading behind, but once a
        // group is kept all its senses are built, the wordless ones included.
        if (!mots) continue;
        auto super = std::make_unique<SuperSens>();
        super->titre = DonneTitre(groupe.titre);
        for (int32_t s = 0; s < groupe.nbSens; ++s) super->niveaux.push_back(ConstruisNiveau(groupe.sens[s], 1, 0));
        generateur.mesSuperSens.push_back(std::move(super));
    }
    for (auto& super : generateur.mesSuperSens) AplatisRelations(*super);
    monGenerateurSyn = avant;
}

std::unique_ptr<NiveauSyn> XMLConvertisseurSynonymes::ConstruisNiveau(const SensSyn& sens, int profondeur,
                                                                      uint8_t herite)
{
    auto niveau = std::make_unique<NiveauSyn>();
    niveau->texte = TexteArbre(sens.glose);
    niveau->relation = TableRelationsSyn::CodeDepuisOctet(sens.relation);
    if (sens.glose != nullptr) {
        if (sens.nbMarques > 0) {
            char phrase[512] = {};
            DonneTexteEmploi(sens.marques, sens.nbMarques, phrase, sizeof phrase);
            std::string sans;
            // Only the parenthesis characters go; the text between them stays in the label.
            for (const char* p = phrase; *p != 0; ++p)
                if (*p != '(' && *p != ')') sans += *p;
            Marque m(Marque::kEtiquette);
            m.libelle = MacRoman(sans.c_str());
            m.abreviation = m.libelle;
            niveau->marques.push_back(std::move(m));
        }
    } else {
        for (int32_t i = 0; i < sens.nbMarques; ++i) niveau->marques.push_back(CreeMarque(sens.marques[i]));
    }
    // Chooses the counter for this level's words. Under a depth-2 level of relation 1, a depth-3
    // level receives 1 as inherited value and its words go to mesNbMots[1], even if its own
    // relation is 0. Depths 1 and 2 ignore the inherited value.
    const uint8_t compte = profondeur <= 2 ? niveau->relation : herite;
    if (AMots(sens)) {
        int ajoutes = 0;
        for (int32_t g = 0; g < sens.nbGroupes; ++g) {
            const GroupeMotsSyn& groupe = sens.groupes[g];
            for (int32_t i = 0; i < groupe.nbMots; ++i) {
                ElementSyn e;
                e.mot = TexteArbre(groupe.mots[i].mot);
                e.numero = groupe.mots[i].noMot;
                const bool dernier = i + 1 == groupe.nbMots;
                // With three words and the group separator ",", the words get "/", "/" and ", ".
                // Testing the separator rather than the position gives the context to the last
                // word only, and to none when the group's own separator is "/".
                const char sep = dernier ? groupe.separateur : '/';
                const char brut[2] = {sep, 0};
                UniChaine separateur = MacRoman(brut);
                if (sep == ',' || sep == ';') separateur += A(" ");
                if (sep == ';') separateur = A("\u00A0") + separateur;
                e.separateur = separateur;
                if (sep != '/') e.contexte = TexteArbre(groupe.contexte);
                niveau->mots.push_back(std::move(e));
                ++ajoutes;
            }
        }
        // Relations above 2 share slot 0. A level whose words are all in its sub-levels adds zero
        // here, since those levels add their own.
        monGenerateurSyn->mesNbMots[compte <= 2 ? compte : 0] += ajoutes;
    }
    // A depth-2 level passes its own relation down; the others what they
    // inherited.
    const uint8_t transmis = profondeur == 2 ? niveau->relation : herite;
    for (int32_t i = 0; i < sens.nbSousSens; ++i)
        niveau->sousNiveaux.push_back(ConstruisNiveau(sens.sousSens[i], profondeur + 1, transmis));
    return niveau;
}

// Works on the direct children of each top level only. Children P (relation 1, holding x and y)
// and Q (relation 0) become P, x, y, Q, with x and y given relation 1; whatever lies below x and y
// stays there.
void XMLConvertisseurSynonymes::AplatisRelations(SuperSens& super)
{
    for (auto& niveau : super.niveaux) {
        std::vector<std::unique_ptr<NiveauSyn>> refaits;
        for (auto& sous : niveau->sousNiveaux) {
            const uint8_t relation = sous->relation;
            std::vector<std::unique_ptr<NiveauSyn>> leves;
            // The move must precede the push of the parent, after which sous is null. The explicit
            // clear guarantees that the parent ends up without sub-levels.
            if (relation == 1 || relation == 2) leves = std::move(sous->sousNiveaux), sous->sousNiveaux.clear();
            refaits.push_back(std::move(sous));
            for (auto& leve : leves) {
                leve->relation = relation;
                refaits.push_back(std::move(leve));
            }
        }
        // Every pointer in the old list has been moved out by now, so the rebuilt list has to
        // replace it.
        niveau->sousNiveaux = std::move(refaits);
    }
}
