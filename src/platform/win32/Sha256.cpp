#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>

#include "platform/Sha256.h"

#include <algorithm>
#include <new>

namespace platform {

struct Sha256::Handle {
    BCRYPT_ALG_HANDLE algorithm;
    BCRYPT_HASH_HANDLE hash;
};

namespace {

// CNG fails only when it cannot make its objects (this class hands it no bad handle).
void Require(NTSTATUS status) {
    if (!BCRYPT_SUCCESS(status)) throw std::bad_alloc();
}

BCRYPT_HASH_HANDLE NewHash(BCRYPT_ALG_HANDLE algorithm) {
    BCRYPT_HASH_HANDLE hash = nullptr;
    Require(BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
    return hash;
}

}  // namespace

Sha256::Sha256() {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    Require(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0));
    try {
        handle_ = new Handle{algorithm, NewHash(algorithm)};
    } catch (...) {
        BCryptCloseAlgorithmProvider(algorithm, 0);
        throw;
    }
}

Sha256::~Sha256() {
    BCryptDestroyHash(handle_->hash);
    BCryptCloseAlgorithmProvider(handle_->algorithm, 0);
    delete handle_;
}

void Sha256::Add(const void* bytes, std::size_t count) {
    auto* next = static_cast<PUCHAR>(const_cast<void*>(bytes));
    while (count > 0) {
        const ULONG piece = static_cast<ULONG>(std::min<std::size_t>(count, 1u << 30));
        Require(BCryptHashData(handle_->hash, next, piece, 0));
        next += piece;
        count -= piece;
    }
}

Digest Sha256::Finish() {
    // A finished hash object takes no more bytes: the next digest begins in a new one.
    const BCRYPT_HASH_HANDLE next = NewHash(handle_->algorithm);
    Digest digest{};
    const NTSTATUS finished =
        BCryptFinishHash(handle_->hash, digest.data(), static_cast<ULONG>(digest.size()), 0);
    BCryptDestroyHash(handle_->hash);
    handle_->hash = next;
    Require(finished);
    return digest;
}

}  // namespace platform
