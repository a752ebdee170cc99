#pragma once

// Openbox, which hands the focus to a box and back to its dialog as a
// desktop does; started once for a suite of screen tests and ended with
// them, with its own settings and its log in a folder of its own.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace qel_test {

class WindowManager {
public:
    WindowManager()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", m_folder.path());
        environment.insert("XDG_CACHE_HOME", m_folder.path());
        m_process.setProcessEnvironment(environment);
        m_process.start("openbox", {"--sm-disable", "--startup", "echo qel-wm-ready"});
        m_ready = m_process.waitForStarted(10000);
        while (m_ready && !m_process.readAllStandardOutput().contains("qel-wm-ready"))
            m_ready = m_process.waitForReadyRead(10000);
    }
    ~WindowManager()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    bool Ready() const { return m_ready; }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    bool m_ready = false;
};

}  // namespace qel_test
