#pragma once
// The office suite the tests talk to: started once for the whole program,
// headless, on a user installation of its own in a temporary folder, and
// listening on a pipe of a unique name; the test process reaches it over
// a bridge. The suite is stopped and its folder removed at the program's
// end. When it does not start, Prete() is false and Raison() tells why:
// every test then fails on it (never skips).

#include <gtest/gtest.h>
#include <sys/types.h>
#include <string>

#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace essai {

class SuiteEssai {
public:
    static SuiteEssai& Instance();

    // Starts the suite on a user installation of its own in the program's
    // folder, or on `profil` (a folder the caller made and keeps); with
    // `aLEcran`, on the display with its GTK 3 interface instead of
    // headless (the screen tests, under a display of their own).
    void Demarre(const std::string& profil = std::string(), bool aLEcran = false);
    void Arrete();

    bool Prete() const { return monContexte.is(); }
    const std::string& Raison() const { return maRaison; }
    const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& Contexte() const
    {
        return monContexte;
    }
    const com::sun::star::uno::Reference<com::sun::star::frame::XDesktop>& Bureau() const { return monBureau; }
    // A folder of the program's own for files the tests save.
    const std::string& Dossier() const { return monDossier; }

    // A new empty writer document, hidden or in a (headless) window.
    com::sun::star::uno::Reference<com::sun::star::text::XTextDocument> NouveauDocument(bool cache = true) const;
    // A saved document opened hidden.
    com::sun::star::uno::Reference<com::sun::star::frame::XModel> Ouvre(const std::string& fichier) const;
    // A new document of another of the suite's programs ("scalc",
    // "sdraw", "simpress"), hidden or in a (headless) window.
    com::sun::star::uno::Reference<com::sun::star::frame::XModel> NouveauDocumentDe(const char* programme,
                                                                                    bool cache = true) const;

private:
    SuiteEssai() = default;

    pid_t monProcessus = -1;
    std::string monDossier;
    std::string maRaison;
    com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> monContexte;
    com::sun::star::uno::Reference<com::sun::star::frame::XDesktop> monBureau;
};

// Closes a document at the end of a test.
void Ferme(const com::sun::star::uno::Reference<com::sun::star::uno::XInterface>& document);

}  // namespace essai

// The start of every test: fails when the suite did not start.
#define ASSERT_SUITE_PRETE()                           \
    ASSERT_TRUE(essai::SuiteEssai::Instance().Prete()) \
        << "the office suite did not start: " << essai::SuiteEssai::Instance().Raison()

namespace essai {

// A test on a new writer document of the suite, closed at its end; it
// fails when the suite did not start.
class AvecDocument : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_SUITE_PRETE();
        monDocument = SuiteEssai::Instance().NouveauDocument();
        ASSERT_TRUE(monDocument.is());
    }
    void TearDown() override { Ferme(monDocument); }

    com::sun::star::uno::Reference<com::sun::star::text::XTextDocument> monDocument;
};

}  // namespace essai
