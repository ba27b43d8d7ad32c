/*
 * Reads, writes and deletes text secrets in the system keychain under one service name, each call
 * running one QtKeychain job and awaiting its finished signal. Missing entries give an empty
 * result on read and count as success on delete; any other keychain error becomes a
 * SecureStoreException.
 */
#include "core/platform/keychain_secure_store.h"

#include <QCoroSignal>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

template <typename Job> std::unique_ptr<Job> makeJob(const QString& service, const QString& name) {
    auto job = std::make_unique<Job>(service);
    // Kept alive past finished so error() and textData() can still be read; the unique_ptr frees
    // it.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(name);
    return job;
}

QCoro::Task<> runJob(QKeychain::Job* job) {
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString name) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, name);
    co_await runJob(job.get());
    if (job->error() == QKeychain::EntryNotFound) {
        co_return std::nullopt;
    }
    if (job->error() != QKeychain::NoError) {
        throw SecureStoreException(job->errorString());
    }
    co_return job->textData();
}

QCoro::Task<> KeychainSecureStore::write(QString name, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, name);
    job->setTextData(value);
    co_await runJob(job.get());
    if (job->error() != QKeychain::NoError) {
        throw SecureStoreException(job->errorString());
    }
}

QCoro::Task<> KeychainSecureStore::remove(QString name) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, name);
    co_await runJob(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        throw SecureStoreException(job->errorString());
    }
}
