// Build-time generator of the attachment table of the cooccurrence rules:
// reads the table's rows and the lists of attachment predicates, and writes
// the table as a constant array of C++.
//
//     generateur_table_rattachement TABLE ECRITS EN_ATTENTE SORTIE
//
// TABLE holds one row per filled entry, three fields separated by spaces:
//     code first second
// code 0-1023, a category or category class that has an entry of its own
// (IndexRattachement gives 0-294); first and second: names of ECRITS (the
// predicates written) or EN_ATTENTE (those not written yet, one name a line
// in each). '#' starts a comment line in every file. The generator refuses
// a code without an entry of its own, two rows of one entry, an unknown
// name and a listed name that no row names.
//
// Writes SORTIE, a header for TableRattachement.cpp only: the array of the
// 296 entries x 2 slots, nullptr for an empty slot; a predicate not written
// yet is named with the suffix EnAttente, its stand-in in that file. A
// faulty file stops the generator with "file:line: message" and nothing
// written.

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "LignesSource.h"
#include "engine/rules/regles/IndexRattachement.h"

namespace {

using generateur::Champs;
using generateur::Echoue;
using generateur::Ecris;
using generateur::Erreur;
using generateur::EstCommentaireOuVide;
using generateur::LisLignes;

struct Ligne {
    unsigned code = 0;
    std::string noms[2];
};

std::map<std::string, int> LisNoms(const std::string& fichier)
{
    return generateur::LisNoms(
        fichier, 1, [](const std::string& ligne) { return "bad predicate name '" + ligne + "'"; },
        [](const std::string& nom) { return "predicate '" + nom + "' is listed twice"; });
}

unsigned Code(const std::string& texte, const std::string& fichier, int ligne)
{
    bool chiffres = !texte.empty() && texte.size() <= 4;
    for (char c : texte) chiffres = chiffres && std::isdigit(static_cast<unsigned char>(c));
    if (!chiffres) Echoue(fichier, ligne, "bad code '" + texte + "'");
    const unsigned long v = std::stoul(texte);
    if (v > 1023) Echoue(fichier, ligne, "code " + texte + " out of range (0-1023)");
    return static_cast<unsigned>(v);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: generateur_table_rattachement TABLE ECRITS EN_ATTENTE SORTIE\n";
        return 2;
    }
    const std::string fichierTable = argv[1];
    const std::string fichierEcrits = argv[2];
    const std::string fichierAttente = argv[3];
    const std::string sortie = argv[4];
    const std::string source = fichierTable.substr(fichierTable.find_last_of('/') + 1);
    try {
        const std::map<std::string, int> attente = LisNoms(fichierAttente);
        const std::map<std::string, int> connus = generateur::FusionneEcritsEtEnAttente(
            attente, fichierEcrits, [](const std::string& fichier) { return LisNoms(fichier); },
            [](const std::string& nom) { return "predicate '" + nom + "' is both written and pending"; });

        std::vector<Ligne> entrees(kNbEntreesRattachement);
        std::vector<int> lignesEntrees(kNbEntreesRattachement, 0);
        const std::vector<std::string> lignes = LisLignes(fichierTable);
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            if (EstCommentaireOuVide(lignes[i])) continue;
            const int n = static_cast<int>(i + 1);
            const std::vector<std::string> c = Champs(lignes[i]);
            if (c.size() != 3) Echoue(fichierTable, n, "a row has 3 fields, not " + std::to_string(c.size()));
            const unsigned code = Code(c[0], fichierTable, n);
            const int entree = IndexRattachement(static_cast<uint16_t>(code));
            if (entree == kEntreeRattachementVide) Echoue(fichierTable, n, "code " + c[0] + " has no entry of its own");
            if (lignesEntrees[entree] != 0)
                Echoue(fichierTable, n,
                       "entry " + std::to_string(entree) + " of code " + c[0] + " is already written at line " +
                           std::to_string(lignesEntrees[entree]));
            for (int k = 0; k < 2; ++k)
                if (connus.count(c[1 + k]) == 0)
                    Echoue(fichierTable, n, "'" + c[1 + k] + "' is not an attachment predicate");
            lignesEntrees[entree] = n;
            entrees[entree].code = code;
            entrees[entree].noms[0] = c[1];
            entrees[entree].noms[1] = c[2];
        }

        // A listed predicate that no row names is a stale line.
        std::map<std::string, bool> nommes;
        for (const Ligne& l : entrees)
            for (const std::string& nom : l.noms)
                if (!nom.empty()) nommes[nom] = true;
        for (const auto& [nom, ligne] : connus)
            if (nommes.count(nom) == 0)
                Echoue(attente.count(nom) != 0 ? fichierAttente : fichierEcrits, ligne,
                       "predicate '" + nom + "' is named by no row");

        std::ostringstream h;
        h << "// Generated by generateur_table_rattachement from " << source << ": do not edit.\n"
          << "// The attachment table: per entry, the predicate for a dependant left of its\n"
             "// head, then the one for a dependant right of it; nullptr: no restriction.\n"
             "// Included by TableRattachement.cpp only, which declares every name.\n\n"
             "constexpr PredicatRattachement kTableRattachementGeneree[kNbEntreesRattachement][2] = {\n";
        for (int e = 0; e < kNbEntreesRattachement; ++e) {
            const Ligne& l = entrees[e];
            if (l.noms[0].empty()) {
                h << "    {nullptr, nullptr},  // " << e << "\n";
                continue;
            }
            h << "    {";
            for (int k = 0; k < 2; ++k) {
                h << (k == 0 ? "&" : ", &") << l.noms[k] << (attente.count(l.noms[k]) != 0 ? "EnAttente" : "");
            }
            h << "},  // " << e << ": " << l.code << "\n";
        }
        h << "};\n";
        if (!Ecris(sortie, h.str())) {
            std::remove(sortie.c_str());
            std::cerr << sortie << ": cannot be written\n";
            return 1;
        }
    } catch (const Erreur& e) {
        std::cerr << e.message << "\n";
        return 1;
    }
    return 0;
}
