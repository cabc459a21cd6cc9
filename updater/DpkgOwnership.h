#pragma once

#include "updater/PackageOwnership.h"

#include <chrono>

namespace zavelo
{

/// The package database through `dpkg-query`: the package's status must read "installed", and its file list must
/// hold the file. The program runs with an argument list (no shell) and is stopped after `limit`.
class DpkgOwnership : public PackageOwnership
{
public:
    explicit DpkgOwnership(QString program = QStringLiteral("dpkg-query"),
                           std::chrono::milliseconds limit = std::chrono::seconds(10));

    Task<bool> owns(QString package, QString file) override;

private:
    QString m_program;
    std::chrono::milliseconds m_limit;
};

} // namespace zavelo
