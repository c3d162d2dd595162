// The registry of the factories of the process's own code: factories found
// by type, their functions by the names they were registered with,
// instances made and counted while they live, and what it refuses.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/plugins/RegistreFabriques.h"

namespace {

using plat::RegistreFabriques;
using plat::UUIDPlugin;

UUIDPlugin U(const char* t)
{
    return *UUIDPlugin::Lis(t);
}

const UUIDPlugin kType = U("0B1C2D3E-4F50-4617-8829-3A4B5C6D7E8F");
const UUIDPlugin kAutreType = U("1A2B3C4D-5E6F-4071-8293-A4B5C6D7E8F9");
const UUIDPlugin kFabrique = U("5D6E7F80-9102-4A3B-9C4D-5E6F70819203");
const UUIDPlugin kSeconde = U("6E7F8091-0213-4B4C-8D5E-6F7081920314");

// An instance that registers itself for its factory while it lives.
struct Instance {
    const TableBasePlugin* table;
    int references = 1;
};

std::int32_t Demande(void* moi, OctetsUUIDPlugin, void** r)
{
    ++static_cast<Instance*>(moi)->references;
    *r = moi;
    return 0;
}

std::uint32_t Ajoute(void* moi)
{
    return static_cast<std::uint32_t>(++static_cast<Instance*>(moi)->references);
}

std::uint32_t Retire(void* moi)
{
    auto* i = static_cast<Instance*>(moi);
    const int reste = --i->references;
    if (reste == 0) {
        RegistreFabriques::RetireInstance(kFabrique);
        delete i;
    }
    return static_cast<std::uint32_t>(reste);
}

const TableBasePlugin kTable = {nullptr, Demande, Ajoute, Retire};

void* Fabrique(void*, OctetsUUIDPlugin type)
{
    if (!(UUIDPlugin(type) == kType)) return nullptr;
    RegistreFabriques::AjouteInstance(kFabrique);
    return new Instance{&kTable};
}

void* FabriqueQuiLeve(void*, OctetsUUIDPlugin)
{
    throw std::runtime_error("fabrique");
}

class Registre : public ::testing::Test {
protected:
    void SetUp() override { RegistreFabriques::Vide(); }
    void TearDown() override { RegistreFabriques::Vide(); }
};

TEST_F(Registre, AFactoryIsFoundByTypeAndItsFunctionByName)
{
    ASSERT_TRUE(RegistreFabriques::ExporteFonction("FabriqueEssai", &Fabrique));
    ASSERT_TRUE(RegistreFabriques::EnregistreFabrique(kFabrique, "FabriqueEssai"));
    ASSERT_TRUE(RegistreFabriques::EnregistreType(kFabrique, kType));
    ASSERT_TRUE(RegistreFabriques::EnregistreType(kFabrique, kType));
    const auto fabriques = RegistreFabriques::FabriquesPourType(kType);
    ASSERT_EQ(fabriques.size(), 1u);
    EXPECT_TRUE(fabriques[0] == kFabrique);
    EXPECT_TRUE(RegistreFabriques::FabriquesPourType(kAutreType).empty());

    {
        plat::InterfaceTenue instance = RegistreFabriques::CreeInstance(kFabrique, kType);
        ASSERT_TRUE(instance);
        EXPECT_EQ(RegistreFabriques::NombreInstances(kFabrique), 1);
        plat::InterfaceTenue interface = instance.DemandeInterface(kType);
        ASSERT_TRUE(interface);
        instance.Relache();
        // The interface still holds the instance.
        EXPECT_EQ(RegistreFabriques::NombreInstances(kFabrique), 1);
        // Not withdrawn while it lives.
        EXPECT_FALSE(RegistreFabriques::RetireFabrique(kFabrique));
    }
    EXPECT_EQ(RegistreFabriques::NombreInstances(kFabrique), 0);
    EXPECT_TRUE(RegistreFabriques::RetireFabrique(kFabrique));
    EXPECT_FALSE(RegistreFabriques::EstEnregistree(kFabrique));
    EXPECT_TRUE(RegistreFabriques::FabriquesPourType(kType).empty());
    EXPECT_FALSE(RegistreFabriques::RetireFabrique(kFabrique));
}

TEST_F(Registre, NoInstanceWithoutTheTypeTheFunctionOrWhenTheFactoryFails)
{
    RegistreFabriques::ExporteFonction("FabriqueEssai", &Fabrique);
    RegistreFabriques::ExporteFonction("FabriqueQuiLeve", &FabriqueQuiLeve);
    RegistreFabriques::EnregistreFabrique(kFabrique, "FabriqueEssai");
    RegistreFabriques::EnregistreFabrique(kSeconde, "FabriqueAbsente");
    RegistreFabriques::EnregistreType(kSeconde, kType);
    // Not one of its types (registered for none yet).
    EXPECT_FALSE(RegistreFabriques::CreeInstance(kFabrique, kType));
    RegistreFabriques::EnregistreType(kFabrique, kAutreType);
    // Its function makes none of that type.
    EXPECT_FALSE(RegistreFabriques::CreeInstance(kFabrique, kAutreType));
    // A function that is not exported.
    EXPECT_FALSE(RegistreFabriques::CreeInstance(kSeconde, kType));
    EXPECT_EQ(RegistreFabriques::FonctionExportee("FabriqueAbsente"), nullptr);
    // A function that raises.
    RegistreFabriques::EnregistreFabrique(kSeconde, "FabriqueQuiLeve");
    EXPECT_FALSE(RegistreFabriques::CreeInstance(kSeconde, kType));
    // Withdrawn: the factory registered under it makes none any more.
    RegistreFabriques::ExporteFonction("FabriqueQuiLeve", nullptr);
    EXPECT_EQ(RegistreFabriques::FonctionExportee("FabriqueQuiLeve"), nullptr);
    // An unregistered factory takes no type.
    EXPECT_FALSE(RegistreFabriques::EnregistreType(U("7F8091A2-1324-4C5D-9E6F-708192031425"), kType));
    // An instance ending that never began changes nothing.
    RegistreFabriques::RetireInstance(kFabrique);
    EXPECT_EQ(RegistreFabriques::NombreInstances(kFabrique), 0);
}

TEST_F(Registre, NamesThatAreNoFunctionNamesAreRefused)
{
    for (const char* nom : {"", "avec espace", "a/b", "deux:points", "\xC3\xA9t\xC3\xA9"}) {
        EXPECT_FALSE(RegistreFabriques::ExporteFonction(nom, &Fabrique)) << nom;
        EXPECT_FALSE(RegistreFabriques::EnregistreFabrique(kFabrique, nom)) << nom;
    }
    EXPECT_FALSE(RegistreFabriques::ExporteFonction(std::string(256, 'a'), &Fabrique));
    EXPECT_TRUE(RegistreFabriques::ExporteFonction(std::string(255, 'a'), &Fabrique));
    EXPECT_FALSE(RegistreFabriques::EstEnregistree(kFabrique));
}

}  // namespace
