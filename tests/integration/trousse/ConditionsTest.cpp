// The conditions of installation on temporary homes: the user's folders,
// the system's version, conjunctions and alternatives, a program ever
// started, the plain condition; their archives.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAConditionConjonction.h"
#include "integration/trousse/IAConditionDossier.h"
#include "integration/trousse/IAConditionSystemeMinimal.h"
#include "platform/sys/Dossiers.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::IACondition;
using integ::IAErreur;
using integ::IANumeroVersion;
namespace fs = std::filesystem;

// A condition of the tests: holds or not as told, counts its evaluations.
class Comptee : public IACondition {
public:
    // The count is the test's own variable, held by pointer: it must outlive this condition, and
    // several conditions can add to the same one.
    Comptee(bool tient, int no, int* compte) : IACondition(IAErreur(no)), monTient(tient), monCompte(compte) {}
    bool EstSatisfaitePourApplication(integ::IAApplication&, const plat::ValeurPref&,
                                      std::optional<IAErreur>* erreur) const override
    {
        // Counted before the outcome is looked at, so a condition that fails counts as one
        // evaluation too.
        ++*monCompte;
        // The error is handed back only on failure, and the caller may have given no place for it:
        // Tient passes null by default.
        if (!monTient) RendsErreur(erreur);
        return monTient;
    }
    // Overridden so that a copy stays a Comptee; it shares the counter of the condition it came
    // from.
    std::unique_ptr<IACondition> Copie() const override { return std::make_unique<Comptee>(*this); }

private:
    bool monTient;
    int* monCompte;
};

class Conditions : public AvecMaison {
protected:
    // The base class is built before this member, so Dossier can already make the folder the
    // application is built on.
    Conditions() : application(Dossier("Hote.app")) {}
    bool Tient(const IACondition& c, std::optional<IAErreur>* e = nullptr)
    {
        // The conditions tried through here get an empty dictionary of variables, so none of their
        // results can come from one.
        return c.EstSatisfaitePourApplication(application, plat::ValeurPref::DeDictionnaire(), e);
    }
    integ::IAApplication application;
};

TEST_F(Conditions, DossiersDeLUtilisateur)
{
    // Kind 4 is the home folder itself and domain 1 the user's, so the folder looked for is
    // maison/.mozilla/firefox, which does not exist yet.
    const auto firefox = IACondition::ConditionAvecDossier(".mozilla/firefox", 4, 1, IAErreur(IAErreur::kJamaisLancee));
    std::optional<IAErreur> e;
    EXPECT_FALSE(Tient(*firefox, &e));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->No(), IAErreur::kJamaisLancee);
    Dossier("maison/.mozilla/firefox");
    e.reset();
    EXPECT_TRUE(Tient(*firefox, &e));
    EXPECT_NE(Journal().find("On cherche .mozilla/firefox"), std::string::npos);
    // A file in the folder's place does not count.
    fs::remove_all(Chemin("maison/.mozilla/firefox"));
    Fichier("maison/.mozilla/firefox");
    EXPECT_FALSE(Tient(*firefox, &e));
    // The data and configuration folders (kinds 3 and 2).
    Dossier("donnees/Firefox");
    outils_fichiers::VariableTemporaire donnees("XDG_DATA_HOME", Chemin("donnees").c_str());
    EXPECT_TRUE(Tient(*IACondition::ConditionAvecDossier("Firefox", 3, 1, IAErreur(1))));
    Dossier("config/libreoffice/4");
    EXPECT_TRUE(Tient(*IACondition::ConditionAvecDossier("libreoffice/4", 2, 1, IAErreur(1))));
    // Another domain, another kind: never.
    EXPECT_FALSE(Tient(*IACondition::ConditionAvecDossier("Firefox", 3, 2, IAErreur(1))));
    // The same folder was found above with kind 3 and domain 1, so the kind alone makes this one
    // fail.
    EXPECT_FALSE(Tient(*IACondition::ConditionAvecDossier("Firefox", 5, 1, IAErreur(1))));
}

// A process running with the administrator's identity for a user looks in
// that user's folders, not in the environment's.
TEST_F(Conditions, ProcessusPrivilegieRegardeChezLUtilisateurReel)
{
    if (::geteuid() != 0) {
        // Without the administrator's rights the identity cannot be split;
        // the process is its own real user.
        EXPECT_EQ(integ::IAConditionDossier::DossierStandard(4), maison);
        return;
    }
    // The identity is changed in a child process, so that the tests that follow keep the
    // administrator's.
    const pid_t fils = ::fork();
    // The child leaves through _exit on both paths; returning would let it carry on with the test
    // program's remaining work beside its parent. It exits with 2 when the identity could not be
    // changed, 1 when the wrong folders came out, 0 otherwise.
    if (fils == 0) {
        // Real user «nobody», effective user the administrator.
        if (::setresuid(65534, 0, 0) != 0) ::_exit(2);
        // The child inherits an environment that still names the test's folders, so getting either
        // of them back means the environment was followed instead of the real user.
        const bool chezLui = integ::IAConditionDossier::DossierStandard(4) != maison &&
                             plat::DossierConfigurationUtilisateurReel() != Chemin("config");
        ::_exit(chezLui ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
    // A child killed by a signal fails here as well. The number printed is the raw wait status: an
    // exit code of 1 shows as 256, 2 as 512.
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
}

TEST_F(Conditions, SystemeMinimal)
{
    // The flag says whether the minimal version itself is accepted: 10.5.0 satisfies the first
    // condition and not the second.
    const integ::IAConditionSystemeMinimal egal(IANumeroVersion(10, 5), true, IAErreur(4));
    const integ::IAConditionSystemeMinimal strict(IANumeroVersion(10, 5), false, IAErreur(4));
    EXPECT_TRUE(egal.EstSatisfaitePourSysteme(IANumeroVersion(10, 5, 0)));
    // 10.4.11 is below 10.5 because the second number decides, 4 against 5, before the 11 is
    // looked at.
    EXPECT_FALSE(egal.EstSatisfaitePourSysteme(IANumeroVersion(10, 4, 11)));
    EXPECT_FALSE(strict.EstSatisfaitePourSysteme(IANumeroVersion(10, 5, 0)));
    // An unknown system version does not satisfy the condition.
    EXPECT_FALSE(egal.EstSatisfaitePourSysteme(std::nullopt));
    // This machine's Debian is above 10.5.
    EXPECT_TRUE(Tient(*IACondition::CondititonAvecSystemeMinimal(IANumeroVersion(10, 5), true, IAErreur(4))));
}

TEST_F(Conditions, ConjonctionEtAlternative)
{
    int compte = 0;
    // Conditions are owned by the list and moved into the condition built from it, so each use
    // needs a new list. The members fail with errors 1 and 2, which tells them apart, and share
    // one counter.
    auto liste = [&](bool premier, bool second) {
        IACondition::Conditions c;
        c.push_back(std::make_unique<Comptee>(premier, 1, &compte));
        c.push_back(std::make_unique<Comptee>(second, 2, &compte));
        return c;
    };
    std::optional<IAErreur> e;
    // Without an error of its own: the failing member's.
    EXPECT_FALSE(Tient(*IACondition::ConditionAvecConjonction(liste(true, false), std::nullopt), &e));
    EXPECT_EQ(e->No(), 2);
    EXPECT_FALSE(Tient(*IACondition::ConditionAvecConjonction(liste(true, false), IAErreur(3)), &e));
    // The conjunction's own error, 3, takes the place of the failing member's 2.
    EXPECT_EQ(e->No(), 3);
    // With no member a conjunction holds, whereas an empty alternative, at the end of this test,
    // does not.
    EXPECT_TRUE(Tient(*IACondition::ConditionAvecConjonction({}, std::nullopt)));
    // The alternative stops at the first that holds.
    compte = 0;
    EXPECT_TRUE(Tient(*IACondition::ConditionAvecAlternative(liste(true, false), IAErreur(0))));
    EXPECT_EQ(compte, 1);
    EXPECT_FALSE(Tient(*IACondition::ConditionAvecAlternative(liste(false, false), IAErreur(0)), &e));
    // The members fail with 1 and then 2; the caller receives 2, not the 0 given to the
    // alternative.
    EXPECT_EQ(e->No(), 2);  // the last one's
    EXPECT_FALSE(Tient(*IACondition::ConditionAvecAlternative({}, IAErreur(0))));
}

TEST_F(Conditions, ProgrammeLanceOuNon)
{
    const std::string programme = Fichier("hote/bin/hote", "#!/bin/sh\n");
    ::chmod(programme.c_str(), 0755);
    // The desktop entry leads to the program through its Exec line, and it is the program's access
    // time, not the entry's, that the test changes.
    const std::string entree =
        Fichier("applications/hote.desktop", "[Desktop Entry]\nName=Hote\nExec=" + programme + "\n");
    ::chmod(entree.c_str(), 0644);
    integ::IAApplication hote(entree);
    ASSERT_TRUE(hote.Hote());
    const auto lancee = IACondition::ConditionAEteLanceeAvecErreur(IAErreur(IAErreur::kJamaisLancee));
    const plat::ValeurPref rien = plat::ValeurPref::DeDictionnaire();
    // No access time set: never started.
    const timespec jamais[2] = {{0, 0}, {0, UTIME_OMIT}};
    // An access time of zero seconds stands for a program never started; UTIME_OMIT leaves the
    // modification time alone.
    ASSERT_EQ(::utimensat(AT_FDCWD, programme.c_str(), jamais, 0), 0);
    std::optional<IAErreur> e;
    EXPECT_FALSE(lancee->EstSatisfaitePourApplication(hote, rien, &e));
    EXPECT_EQ(e->No(), IAErreur::kJamaisLancee);
    const timespec maintenant[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    // The program is never really run. The same application object gives the other answer next, so
    // the access time is read at each evaluation.
    ASSERT_EQ(::utimensat(AT_FDCWD, programme.c_str(), maintenant, 0), 0);
    EXPECT_TRUE(lancee->EstSatisfaitePourApplication(hote, rien, &e));
    // The error from the failed evaluation was still in e, so a condition that holds must empty
    // it.
    EXPECT_FALSE(e);
}

TEST_F(Conditions, ConditionSimpleJamaisSatisfaite)
{
    std::optional<IAErreur> e;
    EXPECT_FALSE(Tient(IACondition(), &e));
    EXPECT_EQ(e->No(), IAErreur::kConditionImpossible);
}

TEST_F(Conditions, ArchiveesSousLeursDeuxFormes)
{
    IACondition::Conditions membres;
    membres.push_back(IACondition::ConditionAvecDossier(".mozilla/firefox", 4, 1, IAErreur(1)));
    membres.push_back(IACondition::CondititonAvecSystemeMinimal(IANumeroVersion(10, 4), false, IAErreur(4)));
    IACondition::Conditions alternative;
    alternative.push_back(IACondition::ConditionAEteLanceeAvecErreur(IAErreur(1)));
    // A plain condition is put among the members so that the base class goes through both archives
    // as well, nested two levels down.
    alternative.push_back(std::make_unique<IACondition>());
    membres.push_back(IACondition::ConditionAvecAlternative(std::move(alternative), IAErreur(2)));
    const auto tout = IACondition::ConditionAvecConjonction(std::move(membres), std::nullopt);
    // The description serves as the measure of equality for the whole tree in the checks below.
    const std::string description = tout->Description();
    EXPECT_NE(description.find("<_IAConditionDossier : \".mozilla/firefox\" 4 1 >"), std::string::npos) << description;

    const auto relue = IACondition::DepuisArchive(*plat::ArchiveCles::DepuisDonnees(tout->Archive().EnDonnees()));
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->Description(), description);
    // Having no error of its own must survive the archive, since it decides whether a failing
    // member's error is passed on.
    EXPECT_FALSE(relue->AUneErreur());
    plat::ArchiveSequentielle seq;
    tout->EcrisSequentiel(seq);
    plat::LectureArchiveSequentielle lecture(seq.Donnees());
    const auto lue = IACondition::LisSequentiel(lecture);
    ASSERT_TRUE(lue);
    // Reading must use up exactly what was written; a class that reads more or less than it writes
    // would shift what follows it.
    EXPECT_TRUE(lecture.EstTerminee());
    EXPECT_EQ(lue->Description(), description);
    EXPECT_EQ(tout->Copie()->Description(), description);
    // Another class is refused.
    plat::ArchiveCles etrangere;
    etrangere.EcrisChaine("$classe", "_IAConditionInconnue");
    // An unknown class name gives null, not a plain condition in its place.
    EXPECT_FALSE(IACondition::DepuisArchive(etrangere));
}

}  // namespace
