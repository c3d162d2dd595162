// Build-time generator of the tables of rules keyed by syntactic function:
// reads the table of entries and the lists of rule names, and writes the two
// groups as C++.
//
//     generateur_regles_fonctions [--noms FONCTIONS] TABLE EN_ATTENTE ECRITES DOSSIER_SORTIE
//
// The function of an entry is a code, or its name in the column "nom" of the
// function-description table FONCTIONS.
//
// TABLE holds one entry per line, six fields separated by spaces:
//     group order function level runner rule
// group 1 or 2; order 1, 2, ... without a gap within its group (a group's
// lines may not be interleaved with the other's); function 0-299; level 0-2;
// runner "par-dependant" or "direct"; rule a name of EN_ATTENTE (rules not
// written yet) or ECRITES (rules written by hand), one name per line in
// each. '#' starts a comment line in every file.
//
// Writes DOSSIER_SORTIE/ReglesDeFonctions.h (the declaration of every rule
// and of the two groups) and DOSSIER_SORTIE/ReglesDeFonctionsGenerees.cpp
// (the two constant groups; the entry of a rule not written yet holds no
// rule, so that it walks nothing). A faulty file stops the generator with
// "file:line: message" and nothing written; so does a listed rule that no
// entry names.

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LignesSource.h"

namespace {

struct Entree {
    unsigned groupe = 0;
    unsigned ordre = 0;
    unsigned fonction = 0;
    unsigned niveau = 0;
    bool direct = false;
    std::string regle;
};

using generateur::Champs;
using generateur::Echoue;
using generateur::Ecris;
using generateur::Erreur;
using generateur::EstCommentaireOuVide;

unsigned Nombre(const std::string& texte, unsigned min, unsigned max, const char* quoi, const std::string& fichier,
                int ligne)
{
    bool chiffres = !texte.empty() && texte.size() <= 9;
    for (char c : texte) chiffres = chiffres && std::isdigit(static_cast<unsigned char>(c));
    if (!chiffres) Echoue(fichier, ligne, std::string("bad ") + quoi + " '" + texte + "'");
    const unsigned long v = std::stoul(texte);
    if (v < min || v > max)
        Echoue(fichier, ligne,
               std::string(quoi) + " " + texte + " out of range (" + std::to_string(min) + "-" + std::to_string(max) +
                   ")");
    return static_cast<unsigned>(v);
}

using generateur::LisLignes;

// The names of a list with the line of each.
std::map<std::string, int> LisNoms(const std::string& fichier)
{
    return generateur::LisNoms(
        fichier, 1, [](const std::string& ligne) { return "bad rule name '" + ligne + "'"; },
        [](const std::string& nom) { return "rule '" + nom + "' is listed twice"; });
}

std::vector<Entree> LisEntrees(const std::string& fichier, const std::map<std::string, int>& connues,
                               const std::map<std::string, unsigned>& nomsFonctions)
{
    std::vector<Entree> entrees;
    const std::vector<std::string> lignes = LisLignes(fichier);
    unsigned ordres[3] = {0, 0, 0};
    bool groupeFini[3] = {false, false, false};
    unsigned groupeCourant = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (EstCommentaireOuVide(lignes[i])) continue;
        const int n = static_cast<int>(i + 1);
        const std::vector<std::string> c = Champs(lignes[i]);
        if (c.size() != 6) Echoue(fichier, n, "an entry has 6 fields, not " + std::to_string(c.size()));
        Entree e;
        e.groupe = Nombre(c[0], 1, 2, "group", fichier, n);
        if (e.groupe != groupeCourant) {
            if (groupeFini[e.groupe]) Echoue(fichier, n, "group " + c[0] + " is split");
            if (groupeCourant != 0) groupeFini[groupeCourant] = true;
            groupeCourant = e.groupe;
        }
        e.ordre = Nombre(c[1], 1, 65535, "order", fichier, n);
        if (e.ordre != ordres[e.groupe] + 1)
            Echoue(
                fichier, n,
                "order " + c[1] + " does not follow order " + std::to_string(ordres[e.groupe]) + " of group " + c[0]);
        ordres[e.groupe] = e.ordre;
        e.fonction = generateur::Fonction(
            c[2], nomsFonctions, [&](const std::string& v) { return Nombre(v, 0, 299, "function", fichier, n); },
            fichier, n);
        e.niveau = Nombre(c[3], 0, 2, "level", fichier, n);
        if (c[4] == "direct")
            e.direct = true;
        else if (c[4] != "par-dependant")
            Echoue(fichier, n, "runner '" + c[4] + "' is neither par-dependant nor direct");
        if (connues.count(c[5]) == 0) Echoue(fichier, n, "unknown rule '" + c[5] + "'");
        e.regle = c[5];
        entrees.push_back(e);
    }
    return entrees;
}

const char* kSignature = "(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)";

}  // namespace

int main(int argc, char** argv)
{
    const std::string fichierNoms = generateur::ArgumentNoms(argc, argv);
    if (argc != 5) {
        std::cerr << "usage: generateur_regles_fonctions [--noms FONCTIONS] TABLE EN_ATTENTE ECRITES DOSSIER_SORTIE\n";
        return 2;
    }
    const std::string fichierTable = argv[1];
    const std::string fichierAttente = argv[2];
    const std::string fichierEcrites = argv[3];
    const std::string dossier = argv[4];
    const std::string source = fichierTable.substr(fichierTable.find_last_of('/') + 1);
    try {
        const std::map<std::string, int> attente = LisNoms(fichierAttente);
        const std::map<std::string, int> connues = generateur::FusionneEcritsEtEnAttente(
            attente, fichierEcrites, [](const std::string& fichier) { return LisNoms(fichier); },
            [](const std::string& nom) { return "rule '" + nom + "' is both written and pending"; });
        const std::vector<Entree> entrees =
            LisEntrees(fichierTable, connues, generateur::LisNomsFonctions(fichierNoms));
        // The rules in the order of their first entry; a listed rule that no
        // entry names is a stale line.
        std::vector<std::string> regles;
        std::set<std::string> vues;
        for (const Entree& e : entrees)
            if (vues.insert(e.regle).second) regles.push_back(e.regle);
        for (const auto& [nom, ligne] : connues)
            if (vues.count(nom) == 0)
                Echoue(attente.count(nom) != 0 ? fichierAttente : fichierEcrites, ligne,
                       "rule '" + nom + "' is named by no entry");
        std::size_t nb[3] = {0, 0, 0};
        for (const Entree& e : entrees) ++nb[e.groupe];

        std::ostringstream h;
        h << "#pragma once\n// Generated by generateur_regles_fonctions from " << source
          << ": do not edit.\n// The rules keyed by syntactic function (the link's frame, its governor, its\n"
             "// dependant, the pass flag) and the two groups of entries in run order.\n\n"
             "#include \"engine/rules/regles/EntreeRegleFonction.h\"\n\n";
        for (const std::string& nom : regles) h << "void " << nom << kSignature << ";\n";
        h << "\ninline constexpr std::size_t kNbReglesDeFonctions1 = " << nb[1] << ";\n"
          << "inline constexpr std::size_t kNbReglesDeFonctions2 = " << nb[2] << ";\n"
          << "extern const EntreeRegleFonction kReglesDeFonctions1[kNbReglesDeFonctions1];\n"
          << "extern const EntreeRegleFonction kReglesDeFonctions2[kNbReglesDeFonctions2];\n";

        std::ostringstream s;
        s << "// Generated by generateur_regles_fonctions from " << source << ": do not edit.\n\n"
          << "#include \"engine/rules/regles/ReglesDeFonctions.h\"\n\n"
          << "// The entries of the rules not written yet hold no rule: they walk nothing.\n";
        for (unsigned g = 1; g <= 2; ++g) {
            s << "\nconst EntreeRegleFonction kReglesDeFonctions" << g << "[kNbReglesDeFonctions" << g << "] = {\n";
            for (const Entree& e : entrees) {
                if (e.groupe != g) continue;
                s << "    {" << e.ordre << ", " << e.fonction << ", " << e.niveau
                  << ", CoureurRegle::" << (e.direct ? "Direct" : "ParDependant") << ", "
                  << (attente.count(e.regle) != 0 ? std::string("nullptr") : "&" + e.regle) << ", \"" << e.regle
                  << "\"},\n";
            }
            s << "};\n";
        }
        if (nb[1] == 0 || nb[2] == 0) throw Erreur{fichierTable + ": a group has no entry"};

        if (!Ecris(dossier + "/ReglesDeFonctions.h", h.str()) ||
            !Ecris(dossier + "/ReglesDeFonctionsGenerees.cpp", s.str())) {
            std::remove((dossier + "/ReglesDeFonctions.h").c_str());
            std::remove((dossier + "/ReglesDeFonctionsGenerees.cpp").c_str());
            std::cerr << dossier << ": cannot be written\n";
            return 1;
        }
    } catch (const Erreur& e) {
        std::cerr << e.message << "\n";
        return 1;
    }
    return 0;
}
