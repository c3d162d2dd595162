// The description of a kind of host, its scripts, the list the search
// makes of it, and their archives.
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAListeApplicationsIntegration.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using namespace integ;

// The state object of the tests, as a builder is: registered for its
// archives, with a value of its own.
class EtatEssai : public IAScriptEtat {
public:
    explicit EtatEssai(std::string paquet) : monPaquet(std::move(paquet)) {}
    void Application(IAApplication&, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& version) const override
    {
        estIntegray = estAJour = false;
        version.reset();
    }
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<EtatEssai>(*this); }
    std::string NomClasse() const override { return "EtatEssai"; }
    void ArchiveValeurs(plat::ArchiveCles& a) const override { a.EcrisChaine("paquet", monPaquet); }
    void EcrisValeurs(plat::ArchiveSequentielle& a) const override { a.EcrisChaine(monPaquet); }
    static void Enregistre()
    {
        IAScriptEtat::EnregistreClasse(
            "EtatEssai",
            [](const plat::ArchiveCles& a) -> std::unique_ptr<IAScriptEtat> {
                const auto p = a.LisChaine("paquet");
                return p ? std::make_unique<EtatEssai>(*p) : nullptr;
            },
            [](plat::LectureArchiveSequentielle& l) -> std::unique_ptr<IAScriptEtat> {
                const auto p = l.LisChaine();
                return p ? std::make_unique<EtatEssai>(*p) : nullptr;
            });
    }
    std::string monPaquet;
};

class Descriptions : public AvecMaison {
protected:
    IAIntegration Firefox(const IACondition* condition, std::int64_t precisionMin, std::int64_t precisionMax)
    {
        IACritereRecherche critere(std::nullopt, "firefox-esr");
        critere.MetsVersionMinimum(IANumeroVersion(115), true);
        IAScriptIntegration::Actions installation{std::shared_ptr<const IAAction>(
            IAActionCreeDossier::ActionAvecChemin("${DOSSIER_PROFIL}/extensions", 0755, true))};
        IAScriptIntegration::Actions desinstallation{std::shared_ptr<const IAAction>(
            IAActionEfface::ActionAvecFichier("${DOSSIER_PROFIL}/extensions/connecteur@elvorin.fr.xpi"))};
        plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
        variables.Ajoute("DOSSIER_PROFIL", plat::ValeurPref::Chaine("~/.mozilla/firefox/*.*/"));
        const EtatEssai etat("connecteur@elvorin.fr.xpi");
        return IAIntegration(
            "Firefox", "7.6", critere, condition, &etat,
            IAScriptIntegration(
                installation, IACondition::CondititonAvecSystemeMinimal(IANumeroVersion(12), true, IAErreur(4)), false),
            IAScriptIntegration::ScriptAvecActions(desinstallation, false), std::nullopt, "html", variables,
            precisionMin, precisionMax);
    }
};

TEST_F(Descriptions, NomAvecLaVersionDeLHote)
{
    struct Cas {
        const char* version;
        std::int64_t min, max;
        const char* attendu;
    } cas[] = {
        {"3.6", 1, 2, "Firefox 3.6"}, {"3.0", 1, 2, "Firefox 3"},       {"3.6.13", 1, 3, "Firefox 3.6.13"},
        {"3.0.2", 1, 3, "Firefox 3"}, {"3.0.2", 3, 3, "Firefox 3.0.2"}, {"3.6", 0, 3, "Firefox"},
        {"", 1, 2, "Firefox 0"},  // an unreadable version
    };
    for (const Cas& c : cas) {
        const std::string info =
            *c.version ? "<key>CFBundleVersion</key><string>" + std::string(c.version) + "</string>" : "";
        const std::string nom =
            std::string("Hote") + c.version + std::to_string(c.min) + std::to_string(c.max) + ".app";
        Fichier(
            nom + "/Contents/Info.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + info + "</dict></plist>\n");
        IAApplication app(Chemin(nom));
        EXPECT_EQ(Firefox(nullptr, c.min, c.max).NomAvecApplication(app), c.attendu)
            << c.version << " " << c.min << c.max;
    }
}

TEST_F(Descriptions, SansConditionEtListeVide)
{
    const IAIntegration sans = Firefox(nullptr, 1, 2);
    EXPECT_EQ(sans.Condition(), nullptr);
    EXPECT_EQ(sans.ScriptDesinstallation().Condition(), nullptr);
    EXPECT_NE(sans.Script().Condition(), nullptr);
    const IAListeApplicationsIntegration liste(std::make_shared<IAIntegration>(sans));
    EXPECT_TRUE(liste.ListeApplications().empty());
    EXPECT_EQ(liste.Description(), "Firefox (())");
    const IAListeApplicationsIntegration autre(std::make_shared<IAIntegration>(Firefox(nullptr, 1, 2)));
    EXPECT_EQ(liste.CompareNomIntegration(autre), 0);
    EXPECT_FALSE(IAScriptIntegration::EffectueScriptLocalement());

    // Without condition, every host its criterion accepts; with one, those
    // that satisfy it too.
    IAApplication firefox("/usr/share/applications/firefox-esr.desktop");
    IAApplication writer("/usr/share/applications/libreoffice-writer.desktop");
    EXPECT_TRUE(sans.AccepteApplication(firefox));
    EXPECT_FALSE(sans.AccepteApplication(writer));
    const auto profil = IACondition::ConditionAvecDossier(".mozilla/firefox", 4, 1, IAErreur(1));
    IAApplication firefox2("/usr/share/applications/firefox-esr.desktop");
    EXPECT_FALSE(Firefox(profil.get(), 1, 2).AccepteApplication(firefox2));
    Dossier("maison/.mozilla/firefox");
    IAApplication firefox3("/usr/share/applications/firefox-esr.desktop");
    EXPECT_TRUE(Firefox(profil.get(), 1, 2).AccepteApplication(firefox3));
    // A script made without condition always passes it.
    std::optional<IAErreur> e;
    EXPECT_TRUE(
        sans.ScriptDesinstallation().PasseLesConditionsPourApplication(firefox, firefox.VariablesPourChemins(), &e));
    EXPECT_FALSE(e);
    EXPECT_TRUE(sans.Script().PasseLesConditionsPourApplication(firefox, firefox.VariablesPourChemins(), &e));
    EXPECT_NE(Journal().find("(PASSE)"), std::string::npos);
}

TEST_F(Descriptions, ArchiveeSousSesDeuxFormes)
{
    EtatEssai::Enregistre();
    const auto condition = IACondition::ConditionAvecDossier(".mozilla/firefox", 4, 1, IAErreur(1));
    const IAIntegration d = Firefox(condition.get(), 1, 3);
    const auto verifie = [](const IAIntegration& r) {
        EXPECT_EQ(r.Nom(), "Firefox");
        EXPECT_EQ(r.Version(), "7.6");
        EXPECT_EQ(r.Critere()->Identificateur(), std::string("firefox-esr"));
        EXPECT_EQ(r.Critere()->VersionMinimum(), IANumeroVersion(115));
        ASSERT_TRUE(r.Condition());
        EXPECT_EQ(r.Condition()->Description(), "<_IAConditionDossier : \".mozilla/firefox\" 4 1 >");
        ASSERT_TRUE(r.ScriptEtat());
        EXPECT_EQ(static_cast<const EtatEssai*>(r.ScriptEtat())->monPaquet, "connecteur@elvorin.fr.xpi");
        ASSERT_EQ(r.Script().DonneActions().size(), 1u);
        EXPECT_STREQ(r.Script().DonneActions()[0]->NomClasse(), "IAActionCreeDossier");
        ASSERT_TRUE(r.Script().Condition());
        EXPECT_EQ(r.ScriptDesinstallation().DonneActions().size(), 1u);
        EXPECT_FALSE(r.ScriptDesinstallation().Condition());
        EXPECT_FALSE(r.CreateurHFS());
        EXPECT_EQ(r.ExtensionFichier(), "html");
        EXPECT_EQ(r.Variables().Cherche("DOSSIER_PROFIL")->DonneChaine(), "~/.mozilla/firefox/*.*/");
        EXPECT_EQ(r.PrecisionMinVersionDansNom(), 1);
        EXPECT_EQ(r.PrecisionMaxVersionDansNom(), 3);
    };
    const auto relue = IAIntegration::DepuisArchive(*plat::ArchiveCles::DepuisDonnees(d.Archive().EnDonnees()));
    ASSERT_TRUE(relue);
    verifie(*relue);
    plat::ArchiveSequentielle seq;
    d.EcrisSequentiel(seq);
    plat::LectureArchiveSequentielle lecture(seq.Donnees());
    const auto lue = IAIntegration::LisSequentiel(lecture);
    ASSERT_TRUE(lue);
    EXPECT_TRUE(lecture.EstTerminee());
    verifie(*lue);
    verifie(IAIntegration(d));
    // A state object of a class nobody registered does not read back.
    plat::ArchiveCles a = d.Archive();
    plat::ArchiveCles etat;
    etat.EcrisChaine("$classe", "EtatInconnu");
    a.EcrisArchive("scriptEtat", etat);
    EXPECT_FALSE(IAIntegration::DepuisArchive(a));
}

}  // namespace
