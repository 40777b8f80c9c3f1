"""Errors found in the content, each naming where it was found and the step it concerns."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Finding:
    message: str
    step: int | None = None
    language: str | None = None
    where: str | None = None  # "file:line" of the source that holds the fault

    def __str__(self):
        subject = ""
        if self.step is not None:
            subject = f"step {self.step}"
            if self.language:
                subject += f" ({self.language})"
            subject += ": "
        elif self.language:
            subject = f"{self.language}: "
        prefix = f"{self.where}: " if self.where else ""
        return f"{prefix}{subject}{self.message}"


class ContentError(Exception):
    """Raised when the content cannot be compiled; carries every finding."""

    def __init__(self, findings):
        super().__init__("\n".join(str(f) for f in findings))
        self.findings = list(findings)
