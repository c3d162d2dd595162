/*
 * Answers two requests on the guides data: a text search that prints one line per result, and a
 * lookup by rule number that prints labelled lines. Both open the data through one helper, which
 * turns an exception into an error line and a null pointer. The search then stops with 2, while
 * the lookup goes on with what the built-in tables give. Tabs and line ends inside a value become
 * spaces, so a reader can split the output on them.
 */
#include "app/dico/ProgrammeDicoGuides.h"

#include <list>
#include <memory>

#include "guides/DonneesGuides.h"
#include "guides/GuidesRegles.h"
#include "guides/RechercheGuides.h"
#include "guides/TableEntreesGuides.h"

namespace {

constexpr const char* kProgramme = "elvorin-dico";

std::unique_ptr<DonneesGuides> Ouvre(const std::string& donnees, std::ostream& erreurs)
{
    try {
        return std::make_unique<DonneesGuides>(donnees + "/" + DonneesGuides::kNomFichier,
                                               donnees + "/" + DonneesGuides::kNomDossierArticles);
    } catch (const std::exception& e) {
        erreurs << kProgramme << " : " << e.what() << "\n";
    } catch (...) {
        erreurs << kProgramme << " : " << DonneesGuides::kNomFichier << " absent ou illisible\n";
    }
    return nullptr;
}

int Recherche(const std::string& texte, const std::string& donnees, std::ostream& sortie, std::ostream& erreurs)
{
    std::unique_ptr<DonneesGuides> d = Ouvre(donnees, erreurs);
    if (d == nullptr) return 2;
    std::list<RechercheGuidesPropositions::Resultat*> liste;
    // The search fills the list with at most 15 results that this function owns; they are deleted
    // below, before either return.
    LanceRechercheGuides(*d, texte, liste, 15);
    int nb = 0;
    for (const auto* r : liste) {
        // An entry may only say that nothing was found. It is neither printed nor counted, so a
        // list holding nothing else ends with 1.
        if (r->aucunResultatTrouvay) continue;
        ++nb;
        std::string contexte;
        bool colle = false;
        for (const auto& m : r->mesMorceauxContexte) {
            // The flag describes the piece before: A joined to B, then a separate C, gives
            // "AB...C".
            if (!contexte.empty() && !colle) contexte += "...";
            contexte += m.monAvant + m.monMotSurligne + m.monApres;
            colle = m.estColleAuSuivant;
        }
        for (char& c : contexte)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        sortie << r->maPertinence << '\t' << r->monTitreGuide << '\t' << r->monTitreArticle << '\t' << contexte << '\n';
    }
    for (auto* r : liste) delete r;
    if (nb > 0) return 0;
    erreurs << kProgramme << " : aucun résultat\n";
    return 1;
}

int Entree(const std::string& argument, const std::string& donnees, std::ostream& sortie, std::ostream& erreurs)
{
    int n = -1;
    // Four digits at most keep std::stoi within range, and the digits-only test refuses "-1", "+5"
    // and "12a". All of these leave n at -1, which the next test rejects.
    if (!argument.empty() && argument.size() <= 4 && argument.find_first_not_of("0123456789") == std::string::npos)
        n = std::stoi(argument);
    if (n < 0 || n >= kNbEntreesGuides) {
        erreurs << kProgramme << " : numéro de règle de 0 à " << kNbEntreesGuides - 1 << " attendu\n";
        return 2;
    }
    const EntreeGuide& e = DonneEntreeGuide(n);
    uint16_t erreur = 0;
    uint16_t alerte = 0;
    DonneGuidesTable().DonnePrismesPourRegle(n, erreur, alerte);
    // The article the entry opens: its title, its summary and its file in
    // the articles' folder (all empty without the data file).
    std::string titre;
    std::string resume;
    std::string fichier;
    if (std::unique_ptr<DonneesGuides> d = Ouvre(donnees, erreurs); d != nullptr)
        if (const ArticleGuide* a = DonneArticleGuidePourRegle(d.get(), n); a != nullptr) {
            // The fields are copied because the data object, and the article with it, goes away at
            // the end of this if statement.
            titre = a->monTitre;
            resume = a->monResume;
            fichier = a->monNomFichier;
        }
    for (std::string* s : {&titre, &resume, &fichier})
        for (char& c : *s)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    sortie << "règle\t" << n << "\nidentifiant\t" << TableEntreesGuides[n].idUnique << "\nclé\t"
           << DonneCleArticle(e).cle << "\nchemin\t" << DonneCheminPlanRegle(n) << "\nprismes\t" << erreur << '\t'
           << alerte << "\narticle\t" << titre << "\nrésumé\t" << resume << "\nfichier\t" << fichier << '\n';
    return 0;
}

}  // namespace

int ExecuteDicoGuides(const std::string& commande, const std::string& argument, const std::string& donnees,
                      std::ostream& sortie, std::ostream& erreurs)
{
    return commande == "guide" ? Entree(argument, donnees, sortie, erreurs)
                               : Recherche(argument, donnees, sortie, erreurs);
}
