#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace sudsway::social {

/// An error that may have been caused by another.
class ChainedException : public std::runtime_error {
public:
    explicit ChainedException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

/// The base of the errors of teams and the chat.
class VellumSocialException : public ChainedException {
public:
    using ChainedException::ChainedException;
};

/// The chat socket did not open.
class ConnectionException : public VellumSocialException {
public:
    using VellumSocialException::VellumSocialException;
};

class ChatOperationException : public VellumSocialException {
public:
    using VellumSocialException::VellumSocialException;
};

/// A team request failed. The code, status and body are set only when this error is the server's own refusal.
class TeamOperationException : public VellumSocialException {
public:
    using VellumSocialException::VellumSocialException;
    TeamOperationException(const std::string& message, std::int64_t errorCode, std::int64_t httpStatus,
                           std::string body)
        : VellumSocialException(message), errorCode_(errorCode), httpStatus_(httpStatus), body_(std::move(body)) {}

    std::int64_t ErrorCode() const { return errorCode_; }
    std::int64_t HttpStatus() const { return httpStatus_; }
    const std::string& Body() const { return body_; }

private:
    std::int64_t errorCode_ = 0;
    std::int64_t httpStatus_ = 0;
    std::string body_;
};

/// An inbox request failed. It is no VellumSocialException.
class InboxOperationException : public ChainedException {
public:
    using ChainedException::ChainedException;
};

}  // namespace sudsway::social
