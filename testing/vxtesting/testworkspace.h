#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace VxTesting {

// Gives a test its own temporary working folder and application folder.
// The constructor changes into the new folder; the destructor changes back,
// restores the application folder and removes everything.
class TestWorkspace
{
public:
    TestWorkspace();
    ~TestWorkspace();

    TestWorkspace(const TestWorkspace &) = delete;
    TestWorkspace &operator=(const TestWorkspace &) = delete;

    bool isValid() const;
    QString path() const;            // the working folder
    QString appPath() const;         // the application folder (<work>/app)
    QString filePath(const QString &relative) const;
    QString appFilePath(const QString &relative) const;

    // Writes a file below the working folder, creating folders; returns its path.
    QString writeFile(const QString &relative, const QByteArray &content) const;
    // Copies the built res/ folder into this application folder.
    bool copyResources() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousCwd;
};

// Points HOME, the XDG folders and QSettings at a private temporary folder and
// turns on QStandardPaths' test mode. Called by the test main before the
// application object exists.
void isolateUserFolders();

// The folder of the test executables and the build's application folder.
QString testBinDir();
QString builtAppDir();

} // namespace VxTesting
