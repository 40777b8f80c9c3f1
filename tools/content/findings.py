"""An error found in the content, naming where it was found and the step it concerns."""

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

