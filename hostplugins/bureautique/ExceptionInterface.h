#pragma once
// The error a texteur or its text model raises when the document lacks an
// interface it needs: a message (empty when the model raises it), an
// integer (0) and the name of the missing interface ("XEnumeration").
//
// The operations that turn such an error into a failure raise the failure
// code kEchecTexteur (an int) instead; the text server's handlers catch it
// like any other error.

#include <cstdint>
#include <string>

inline constexpr int kEchecTexteur = 1;

class ExceptionInterface {
public:
    explicit ExceptionInterface(std::string nomInterface, std::string message = std::string(), std::int32_t entier = 0);

    const std::string& Message() const { return monMessage; }
    std::int32_t Entier() const { return monEntier; }
    const std::string& NomInterface() const { return monNomInterface; }

private:
    std::string monMessage;
    std::int32_t monEntier;
    std::string monNomInterface;
};
