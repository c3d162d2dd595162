/*
 * Prints the conjugation of a verb as an XML article, as the rows of one tense, or as all the
 * tenses the article generator knows. The arguments are parsed first and a wrong one returns
 * before the engine is loaded. The first reading that can be conjugated is then kept and serves
 * all three outputs. They are tried in that order, so --article takes precedence over --temps, and
 * the full listing is the fallback.
 */
#include "app/dico/ProgrammeDicoConjugaison.h"

#include <memory>

#include "app/framework/XMLGenerateurConjugaisons.h"
#include "app/shell/DemarrageMoteur.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/XMLConvertisseurOuvrage.h"

namespace {

constexpr const char* kProgramme = "elvorin-dico";
constexpr int kMauvaisUsage = -1;

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// A small number argument (0 to 99).
bool Nombre(const std::string& texte, int& valeur)
{
    // Two digits at most mean that stoi cannot throw. "07" gives 7, while "-1", "100" and an empty
    // text are refused and leave the value unchanged.
    if (texte.empty() || texte.size() > 2 || texte.find_first_not_of("0123456789") != std::string::npos) return false;
    valeur = std::stoi(texte);
    return true;
}

// «je» + « » + «mange», «j’» + «aime»; "-" for an empty row.
void EcrisLignes(const ListeConjugaison& lignes, std::ostream& sortie)
{
    for (const auto& l : lignes) {
        // Both the form and the pronoun are optional pointers; a null one is treated as an empty
        // text.
        const std::string forme = l->maForme ? Utf8(*l->maForme) : "";
        if (forme.empty()) {
            // The placeholder keeps the later persons on their own rows.
            sortie << "-\n";
            continue;
        }
        const std::string pronom = l->monPronom ? Utf8(*l->monPronom) : "";
        const std::string apostrophe = "’";
        // An elided pronoun takes no space before the form. The test compares the last bytes, as
        // the curly apostrophe takes three in UTF-8: "j’" has four bytes and matches from position
        // 1, while "je" has two and is too short to match.
        const bool elide = pronom.size() >= apostrophe.size() &&
                           pronom.compare(pronom.size() - apostrophe.size(), apostrophe.size(), apostrophe) == 0;
        sortie << pronom << (pronom.empty() || elide ? "" : " ") << forme << '\n';
    }
}

}  // namespace

int ExecuteDicoConjugaison(const std::vector<std::string>& arguments, const std::string& donnees, std::ostream& sortie,
                           std::ostream& erreurs)
{
    std::string verbe;
    bool article = false, pronominal = false, avecTemps = false;
    int mode = 0, temps = 0, auxiliaire = 0, accord = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // An option that needs a value but comes last matches none of its branches. It starts with
        // "--", so it cannot pass for the verb either and falls to the wrong usage at the end.
        const bool suivant = i + 1 < arguments.size();
        if (a == "--article") {
            article = true;
        } else if (a == "--pronominal") {
            pronominal = true;
        } else if (a == "--feminin") {
            // The agreement is a pair of bits: 1 for the feminine, 2 for the plural, 3 for both.
            // Repeating an option changes nothing.
            accord |= 1;
        } else if (a == "--pluriel") {
            accord |= 2;
        } else if (a == "--mode" && suivant) {
            if (!Nombre(arguments[++i], mode)) return kMauvaisUsage;
        } else if (a == "--temps" && suivant) {
            if (!Nombre(arguments[++i], temps)) return kMauvaisUsage;
            // Tense 0 is a valid request, so the value alone could not tell "--temps 0" from no
            // option at all.
            avecTemps = true;
        } else if (a == "--auxiliaire" && suivant) {
            if (!Nombre(arguments[++i], auxiliaire) || auxiliaire > 2) return kMauvaisUsage;
        } else if (a.rfind("--", 0) != 0 && verbe.empty()) {
            // Only the first plain word is the verb; a second one is a wrong usage.
            verbe = a;
        } else {
            return kMauvaisUsage;
        }
    }
    if (verbe.empty()) return kMauvaisUsage;
    if (!DemarreMoteur(donnees, false)) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    InterfaceAnalex interface;
    if (interface.DonneAnalex() == nullptr) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    // The first conjugable reading of the word.
    const UniChaine texte(verbe, UniChaine::kCodageUTF8);
    int sautes = 0, conjugable = 0;
    InterfaceAnalex::ListeMotsResultat lectures = interface.DonneListeFormes(texte, &sautes, &conjugable, true, false);
    std::unique_ptr<InterfaceAnalex::MotResultat> resultat;
    for (InterfaceAnalex::MotResultat* r : lectures) {
        // Once a reading is kept, the first test stops the query for the rest, and they are simply
        // deleted. The kept one passes to the unique_ptr, so every return below frees it.
        if (!resultat && interface.EstConjugable(*r) == RequetesConjugaison::kConjugaisonFaite)
            resultat.reset(r);
        else
            delete r;
    }
    if (!resultat) {
        erreurs << kProgramme << " : aucun résultat\n";
        return 1;
    }

    if (article) {
        XMLConvertisseurOuvrage convertisseur;
        // The agreement is passed twice, so both agreement arguments get the same value. The mode,
        // tense and auxiliary options have no effect on the article.
        std::unique_ptr<XMLGenerateurConjugaisons> g = convertisseur.CreeGenerateurConjugaisons(
            *resultat, texte, interface, pronominal, false, accord, accord, 2, 2);
        sortie << Utf8(g->GenereTableau(0)) << '\n';
        return 0;
    }
    if (avecTemps) {
        ListeConjugaison lignes;
        const int code =
            interface.ConjugueVerbe(*resultat, auxiliaire, mode, temps, accord, lignes, nullptr, pronominal, false, 0);
        // Tested before the general failure, so that a missing auxiliary gets its own message.
        if (code == RequetesConjugaison::kSansAuxiliaire) {
            erreurs << kProgramme << " : pas d’auxiliaire de cette sorte\n";
            return 1;
        }
        if (code != RequetesConjugaison::kConjugaisonFaite) {
            erreurs << kProgramme << " : mode et temps refusés\n";
            // Both cases print the same message, and only the exit code separates them: 1 when the
            // engine reports no result, 2 for any other refusal.
            return code == RequetesConjugaison::kSansResultat ? 1 : 2;
        }
        EcrisLignes(lignes, sortie);
        return 0;
    }
    bool ecrit = false;
    // Each slot supplies its own auxiliary, mode and tense, so those typed by the user are not
    // used here. The agreement and the pronominal form still apply.
    for (int slot = 0; slot < XMLGenerateurConjugaisons::kNbTemps; ++slot) {
        const XMLGenerateurConjugaisons::Requete q = XMLGenerateurConjugaisons::DonneRequete(slot);
        ListeConjugaison lignes;
        // A tense that is refused or has no rows is skipped before its heading is written, so no
        // heading stands without rows.
        if (interface.ConjugueVerbe(*resultat, q.auxiliaire, q.mode, q.temps, accord, lignes, nullptr, pronominal,
                                    false, 0) != RequetesConjugaison::kConjugaisonFaite ||
            lignes.empty())
            continue;
        sortie << "# auxiliaire " << q.auxiliaire << " mode " << q.mode << " temps " << q.temps << '\n';
        EcrisLignes(lignes, sortie);
        ecrit = true;
    }
    if (ecrit) return 0;
    erreurs << kProgramme << " : aucun résultat\n";
    return 1;
}
