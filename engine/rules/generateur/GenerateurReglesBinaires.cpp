// Build-time generator of the binary rule table: reads the rule list and the
// lists of condition names, and writes the table as C++.
//
//     generateur_regles [--noms FONCTIONS] REGLES EN_ATTENTE ECRITES... DOSSIER_SORTIE
//
// REGLES holds one rule per line, ten fields and a name separated by spaces:
//     number head dependant side function result flags factor required added condition
// head and dependant are category codes, or "?" for a rule whose categories
// are not known yet: such a rule is read and checked (its condition must be
// written) but kept out of the table, and counted; side is L (the head is
// the left node) or R; function a code, or its name in the column "nom" of
// the function-description table FONCTIONS; flags 0 or 1 (1: the analyser's redundancy check); factor 0-255 (0: none);
// the required and added marks in hexadecimal, with or without "0x"; condition a name, or "-" for a rule without one.
// EN_ATTENTE lists the conditions not written yet, each ECRITES file those written by hand (a family of them a file),
// one name per line. '#' starts a comment line in every file.
//
// Writes DOSSIER_SORTIE/ConditionsReglesBinaires.h (the declaration of
// every condition) and DOSSIER_SORTIE/ReglesBinairesGenerees.cpp: the rule
// array in number order ended by a record of function 0, the rule numbers
// and condition names in the same order, one adapter per condition to the
// analyser's form (head, rule, dependant) and a refusing body for every
// condition not written yet, with the list of the adapters of those; the
// rules kept out for want of categories, with their number and count. A faulty file stops the generator with
// "file:line: message" and nothing written.

#include <cctype>
#include <cstdint>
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

struct Regle {
    unsigned numero = 0;
    unsigned tete = 0;
    unsigned dependant = 0;
    bool teteAGauche = false;
    unsigned fonction = 0;
    unsigned resultat = 0;
    unsigned drapeaux = 0;
    unsigned facteur = 0;
    uint64_t requises = 0;
    uint64_t ajoutees = 0;
    std::string condition;        // empty: none
    bool sansCategories = false;  // head or dependant given as "?"
};

using generateur::Champs;
using generateur::Echoue;
using generateur::Ecris;
using generateur::Erreur;
using generateur::EstCommentaireOuVide;

unsigned Nombre(const std::string& texte, unsigned max, const char* quoi, const std::string& fichier, int ligne)
{
    if (texte.empty() || texte.size() > 9) Echoue(fichier, ligne, std::string("bad ") + quoi + " '" + texte + "'");
    for (char c : texte)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            Echoue(fichier, ligne, std::string("bad ") + quoi + " '" + texte + "'");
    const unsigned long v = std::stoul(texte);
    if (v > max)
        Echoue(fichier, ligne, std::string(quoi) + " " + texte + " out of range (0-" + std::to_string(max) + ")");
    return static_cast<unsigned>(v);
}

uint64_t Marques(std::string texte, const std::string& fichier, int ligne)
{
    const std::string lu = texte;
    if (texte.size() > 2 && texte[0] == '0' && (texte[1] == 'x' || texte[1] == 'X')) texte = texte.substr(2);
    if (texte.empty()) Echoue(fichier, ligne, "bad marks '" + lu + "'");
    for (char c : texte)
        if (!std::isxdigit(static_cast<unsigned char>(c))) Echoue(fichier, ligne, "bad marks '" + lu + "'");
    std::size_t debut = texte.find_first_not_of('0');
    if (debut == std::string::npos) return 0;
    if (texte.size() - debut > 16) Echoue(fichier, ligne, "marks " + lu + " wider than 64 bits");
    return std::stoull(texte.substr(debut), nullptr, 16);
}

// Category classes that have no member list: no rule may be written for
// them.
bool EstClasseSansMembres(unsigned c)
{
    return c == 584 || c == 640 || (c >= 655 && c <= 671);
}

unsigned Categorie(const std::string& texte, const char* quoi, const std::string& fichier, int ligne)
{
    const unsigned c = Nombre(texte, 1023, quoi, fichier, ligne);
    if (EstClasseSansMembres(c))
        Echoue(fichier, ligne, std::string(quoi) + " " + texte + " is a category class without members");
    return c;
}

using generateur::LisLignes;

// A condition's name: "Cond" and more, or a name of the conditions' own
// (Verifie..., an upper-case letter first); letters, digits and '_'.
bool EstNomValide(const std::string& nom)
{
    return generateur::EstNomValide(nom, 5);
}

// The names of a list file, with the line of each.
std::map<std::string, int> LisNoms(const std::string& fichier)
{
    return generateur::LisNoms(
        fichier, 5, [](const std::string&) { return std::string("bad condition name"); },
        [](const std::string& nom) { return "condition '" + nom + "' listed twice"; });
}

std::vector<Regle> LisRegles(const std::string& fichier, const std::map<std::string, unsigned>& nomsFonctions)
{
    std::vector<Regle> regles;
    const std::vector<std::string> lignes = LisLignes(fichier);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (EstCommentaireOuVide(lignes[i])) continue;
        const int n = static_cast<int>(i + 1);
        const std::vector<std::string> c = Champs(lignes[i]);
        if (c.size() != 11) Echoue(fichier, n, "a rule has " + std::to_string(c.size()) + " fields, not 11");
        Regle r;
        r.numero = Nombre(c[0], 32767, "rule number", fichier, n);
        if (!regles.empty() && r.numero <= regles.back().numero)
            Echoue(fichier, n, "rule " + c[0] + " does not follow rule " + std::to_string(regles.back().numero));
        r.sansCategories = c[1] == "?" || c[2] == "?";
        if (c[1] != "?") r.tete = Categorie(c[1], "head category", fichier, n);
        if (c[2] != "?") r.dependant = Categorie(c[2], "dependant category", fichier, n);
        if (c[3] != "L" && c[3] != "R") Echoue(fichier, n, "side '" + c[3] + "' is neither L nor R");
        r.teteAGauche = c[3] == "L";
        r.fonction = generateur::Fonction(
            c[4], nomsFonctions, [&](const std::string& v) { return Nombre(v, 0xFFFF, "function", fichier, n); },
            fichier, n);
        if (r.fonction == 0 || r.fonction > 299) Echoue(fichier, n, "function " + c[4] + " out of range (1-299)");
        r.resultat = Nombre(c[5], 1023, "result category", fichier, n);
        r.drapeaux = Nombre(c[6], 1, "flags", fichier, n);
        r.facteur = Nombre(c[7], 255, "factor", fichier, n);
        r.requises = Marques(c[8], fichier, n);
        r.ajoutees = Marques(c[9], fichier, n);
        if (c[10] != "-") {
            if (!EstNomValide(c[10])) Echoue(fichier, n, "bad condition name '" + c[10] + "'");
            r.condition = c[10];
        }
        if (r.sansCategories && r.condition.empty())
            Echoue(fichier, n, "rule " + c[0] + " without categories has no condition");
        regles.push_back(r);
    }
    if (regles.empty()) throw Erreur{fichier + ": no rule"};
    return regles;
}

std::string Hex(uint64_t v)
{
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "0x%llXull", static_cast<unsigned long long>(v));
    return tampon;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string fichierNoms = generateur::ArgumentNoms(argc, argv);
    if (argc < 5) {
        std::cerr << "usage: generateur_regles [--noms FONCTIONS] REGLES EN_ATTENTE ECRITES... DOSSIER_SORTIE\n";
        return 2;
    }
    const std::string fichierRegles = argv[1];
    const std::string fichierAttente = argv[2];
    const std::string dossier = argv[argc - 1];
    const std::string source = fichierRegles.substr(fichierRegles.find_last_of('/') + 1);
    try {
        const std::vector<Regle> regles = LisRegles(fichierRegles, generateur::LisNomsFonctions(fichierNoms));
        const std::map<std::string, int> attente = LisNoms(fichierAttente);
        std::map<std::string, int> ecrites;
        for (int i = 3; i < argc - 1; ++i) {
            const std::string fichierEcrites = argv[i];
            for (const auto& [nom, ligne] : LisNoms(fichierEcrites)) {
                if (attente.count(nom) != 0)
                    Echoue(fichierEcrites, ligne, "condition '" + nom + "' is both written and pending");
                if (!ecrites.emplace(nom, ligne).second)
                    Echoue(fichierEcrites, ligne, "condition '" + nom + "' is listed as written twice");
            }
        }
        // The conditions in the order of their first rule.
        std::vector<std::string> conditions;
        std::set<std::string> vues;
        {
            const std::vector<std::string> lignes = LisLignes(fichierRegles);
            std::size_t k = 0;
            for (std::size_t i = 0; i < lignes.size() && k < regles.size(); ++i) {
                if (EstCommentaireOuVide(lignes[i])) continue;
                const Regle& r = regles[k++];
                if (r.condition.empty()) continue;
                if (attente.count(r.condition) == 0 && ecrites.count(r.condition) == 0)
                    Echoue(fichierRegles, static_cast<int>(i + 1), "unknown condition '" + r.condition + "'");
                if (r.sansCategories && ecrites.count(r.condition) == 0)
                    Echoue(fichierRegles, static_cast<int>(i + 1),
                           "condition '" + r.condition + "' of rule " + std::to_string(r.numero) +
                               " without categories is not written");
                if (vues.insert(r.condition).second) conditions.push_back(r.condition);
            }
        }
        // The rules installed, and those kept out for want of categories.
        std::vector<Regle> installees;
        std::vector<Regle> sansCategories;
        for (const Regle& r : regles) (r.sansCategories ? sansCategories : installees).push_back(r);
        if (installees.empty()) throw Erreur{fichierRegles + ": no rule with categories"};
        // The conditions the installed rules name, which get an adapter.
        std::set<std::string> appelees;
        for (const Regle& r : installees)
            if (!r.condition.empty()) appelees.insert(r.condition);

        std::ostringstream h;
        h << "#pragma once\n// Generated by generateur_regles from " << source
          << ": do not edit.\n// The conditions of the binary rules: (head, dependant); false refuses the\n"
             "// rule.\n\nclass SArbre;\n\n";
        for (const std::string& nom : conditions) h << "bool " << nom << "(SArbre* tete, SArbre* dependant);\n";

        std::ostringstream s;
        s << "// Generated by generateur_regles from " << source << ": do not edit.\n\n"
          << "#include \"engine/rules/regles/ReglesBinairesGenerees.h\"\n\n"
          << "#include \"engine/parse/RegleBinaire.h\"\n"
          << "#include \"engine/rules/regles/ConditionsReglesBinaires.h\"\n\n";
        s << "// The conditions not written yet refuse every rule.\n";
        for (const std::string& nom : conditions)
            if (attente.count(nom) != 0) s << "bool " << nom << "(SArbre*, SArbre*)\n{\n    return false;\n}\n";
        s << "\nnamespace {\n\n// The analyser's form of each condition (the rule is not passed on).\n";
        for (const std::string& nom : conditions)
            if (appelees.count(nom) != 0)
                s << "bool Adapte" << nom << "(SArbre* tete, const RegleBinaire*, SArbre* dependant)\n{\n    return "
                  << nom << "(tete, dependant);\n}\n";
        // The adapters of the conditions not written yet that the installed
        // rules call: each refuses every rule.
        std::size_t nbEnAttente = 0;
        s << "\n// The adapters of the conditions not written yet, each refusing every rule.\n"
          << "const ConditionRegle kConditionsEnAttente[] = {\n";
        for (const std::string& nom : conditions)
            if (appelees.count(nom) != 0 && attente.count(nom) != 0) {
                s << "    &Adapte" << nom << ",\n";
                ++nbEnAttente;
            }
        s << "    nullptr,\n};\n";
        s << "\nconst RegleBinaire kRegles[] = {\n";
        for (const Regle& r : installees) {
            s << "    {RegleBinaire::Categories(" << r.tete << ", " << r.dependant << ", " << r.resultat << ", "
              << (r.drapeaux != 0 ? "true" : "false") << "), " << r.fonction << ", " << (r.teteAGauche ? 1 : 0) << ", "
              << r.facteur << ", " << Hex(r.requises) << ", " << Hex(r.ajoutees) << ", "
              << (r.condition.empty() ? std::string("nullptr") : "&Adapte" + r.condition) << "},\n";
        }
        s << "    {0, 0, 0, 0, 0, 0, nullptr},\n};\n\nconst RegleNommee kNoms[] = {\n";
        for (const Regle& r : installees)
            s << "    {" << r.numero << ", " << (r.condition.empty() ? "nullptr" : "\"" + r.condition + "\"") << "},\n";
        s << "};\n\n// The rules kept out of the table: their categories are not known yet.\n"
          << "const RegleNommee kSansCategories[] = {\n";
        for (const Regle& r : sansCategories) s << "    {" << r.numero << ", \"" << r.condition << "\"},\n";
        s << "    {0, nullptr},\n};\n\n}  // namespace\n\n"
          << "const RegleBinaire* DonneReglesBinairesGenerees(std::size_t* nb)\n{\n    if (nb != nullptr) *nb = "
          << installees.size() << ";\n    return kRegles;\n}\n\n"
          << "const RegleNommee* DonneNomsReglesBinaires()\n{\n    return kNoms;\n}\n\n"
          << "std::size_t DonneNbConditionsReglesBinaires()\n{\n    return " << appelees.size() << ";\n}\n\n"
          << "const RegleNommee* DonneReglesSansCategories(std::size_t* nb)\n{\n    if (nb != nullptr) *nb = "
          << sansCategories.size() << ";\n    return kSansCategories;\n}\n\n"
          << "const ConditionRegle* DonneConditionsEnAttente(std::size_t* nb)\n{\n    if (nb != nullptr) *nb = "
          << nbEnAttente << ";\n    return kConditionsEnAttente;\n}\n";

        if (!Ecris(dossier + "/ConditionsReglesBinaires.h", h.str()) ||
            !Ecris(dossier + "/ReglesBinairesGenerees.cpp", s.str())) {
            std::remove((dossier + "/ConditionsReglesBinaires.h").c_str());
            std::remove((dossier + "/ReglesBinairesGenerees.cpp").c_str());
            std::cerr << dossier << ": cannot be written\n";
            return 1;
        }
        if (!sansCategories.empty())
            std::cout << source << ": " << sansCategories.size()
                      << " rules without categories, kept out of the table\n";
        // A rule that repeats an earlier one but for its number is kept; the
        // report names the pair of both.
        for (std::size_t i = 0; i < installees.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                const Regle& a = installees[j];
                const Regle& b = installees[i];
                if (a.tete == b.tete && a.dependant == b.dependant && a.teteAGauche == b.teteAGauche &&
                    a.fonction == b.fonction && a.resultat == b.resultat && a.drapeaux == b.drapeaux &&
                    a.facteur == b.facteur && a.requises == b.requises && a.ajoutees == b.ajoutees &&
                    a.condition == b.condition) {
                    std::cout << source << ": rule " << b.numero << " (" << b.tete << "/" << b.dependant
                              << ") repeats rule " << a.numero << " (" << a.tete << "/" << a.dependant << ")\n";
                    break;
                }
            }
    } catch (const Erreur& e) {
        std::cerr << e.message << "\n";
        return 1;
    }
    return 0;
}
